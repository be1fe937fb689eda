// One slot of the guild board, centred on its place.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local side = 176;
local mat = art.picture(side, side, [
  art.box(4, 4, side - 8, side - 8, [theme.panel[0], theme.panel[1]], 36, theme.brass, 4),
  art.box(16, 16, side - 32, side - 32, 'none', 26, theme.rim + '50', 2),
]);

ui.layout([
  ui.pressable('button', [0, 0, side, side], texture=mat, sound='PUSH', children=[
    ui.slot('icon', [28, 14, 120, 120]),
    ui.heading('friendname', [8, 104, side - 16, 30], '', theme.size.caption, theme.text) + ui.outlined(),
    ui.drawing('', [0, 138, side, 38], art.box(0, 0, side, 38, theme.night + 'd0', 19, theme.rim + '90', 2)),
    ui.heading('abilityname', [8, 140, side - 16, 34], '', theme.size.caption, theme.accent),
    ui.image('lvup', [side - 42, 6], 'assets-notice'),
  ]) + ui.pivot(side / 2, side / 2),
])
