local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The summed presents on a sheet of their own, seven lines in view before the list scrolls.
local height = 440;
local buttons = ui.grid([30, height - 120, 540, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('sprite', 600, height, '%presentbox.confirm.title', [
    ui.plate('', [40, 66, 520, 236], 'inset'),
    ui.list('list', [40, 70, 520, 228]),
    ui.button('btn0', buttons[0], '%presentbox.confirm.ok', 'primary'),
    ui.button('btn1', buttons[1], '%dialog.button.cancel', sound='CANCEL'),
  ]),
])
