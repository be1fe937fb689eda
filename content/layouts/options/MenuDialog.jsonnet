local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.shade(),
  ui.dialog('sprite', 600, 820, '%option.title', [
    ui.list('list', [15, 50, 570, 580]),
    ui.label('version', [30, 640, 540, 34], '', theme.size.caption, theme.faded),
    ui.button('btn_back', ui.centered(696, 300, 88, within=600), '%button.close', sound='CLOSE'),
  ], y=140),
])
