local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([30, 790, 540, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('sprite', 600, 910, '%presentbox.title', [
    ui.label('text', [30, 48, 540, 40], '', theme.size.body, theme.faded),
    ui.list('present_list', [30, 102, 540, 664]),
    ui.paragraph('message', [50, 340, 500, 160], '%presentbox.empty', theme.size.body, theme.faded),
    ui.button('btn_all', buttons[0], '%presentbox.button.all', 'primary', icon='present'),
    ui.button('btn_back', buttons[1], '%button.close', sound='CLOSE'),
  ], y=100),
])
