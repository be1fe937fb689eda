local ui = import 'ui.libsonnet';
local theme = ui.theme;

// One battle item of the list: its icon, name and use, and the count owned or the price.
local width = 520;

ui.layout([
  ui.row('battleItemContainer', [0, 0, width, 120], [
    ui.image('battleItemIcon', [14, 14, 88, 88], 'ui0@clear'),
    ui.label('battleItemName', [116, 10, 280, 40], '', theme.size.body, theme.text, 'left', bold=true),
    ui.label('battleItemDesc', [116, 52, 390, 56], '', theme.size.caption, theme.muted, 'left', 'top'),
    ui.label('battleItemNum', [396, 10, 110, 40], '', theme.size.body, theme.accent, 'right', bold=true),
    ui.group('priceSprite', [396, 10], [
      ui.image('icon', [0, 4, 32, 32], 'ui0@clear'),
      ui.label('priceNum', [36, 0, 74, 40], '', theme.size.body, theme.accent, 'right', bold=true),
    ]),
  ], sound='PUSH'),
])
