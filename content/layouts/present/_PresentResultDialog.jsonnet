local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([30, 480, 540, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('sprite', 600, 600, '%presentbox.confirm.title', [
    ui.list('list', [40, 70, 520, 376]),
    ui.button('btn0', buttons[0], '%presentbox.confirm.ok', 'primary'),
    ui.button('btn1', buttons[1], '%dialog.button.cancel', sound='CANCEL'),
  ]),
])
