// A row of the ranking's top list: the place, the player and the points.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 448, height = 72;

ui.layout([
  ui.panel('row', [0, 0, width, height - 6], [
    ui.heading('place', [8, 0, 64, height - 6], '', theme.size.body, theme.accent),
    ui.label('playerName', [80, 0, 220, height - 6], '', theme.size.small, theme.text, 'left'),
    ui.heading('point', [300, 0, width - 316, height - 6], '', theme.size.small, theme.text, 'right'),
  ], 'row'),
])
