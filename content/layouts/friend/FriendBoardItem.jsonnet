// One slot of the friend board, centred on its place; the code stands it upright on the turned board.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local side = 200;

ui.layout([
  ui.group('base', [0, 0], [
    ui.group('arrow', [0, 0], [
      ui.drawing('', [-24, -side / 2 - 44, 48, 40], art.path('M4 4H44L24 36Z', theme.gold) + art.stroke(theme.night, 3)),
    ]),
    ui.pressable('button', [0, 0, side, side], texture='ui0@clear', sound='PUSH', children=[
      ui.image('frame', [12, 4], 'friend0@frame'),
      ui.slot('icon', [40, 32, 120, 120]),
      ui.image('self', [52, 0], 'friend0@you'),
      ui.image('mat_ability', [0, 150], 'friend0@mat_ability'),
      ui.heading('abilityname', [10, 152, 180, 40], '', theme.size.caption, theme.accent),
      ui.group('nameSprite', [0, 118], [
        ui.drawing('', [20, 0, 160, 32], art.box(0, 0, 160, 32, theme.night + 'c0', 16, 'none', 0)),
        ui.heading('friendname', [24, 0, 152, 32], '', theme.size.caption, theme.text),
      ]),
      ui.image('lvup', [148, 8], 'friend0@up'),
      ui.image('lvdown', [148, 8], 'friend0@down'),
    ]) + ui.pivot(side / 2, side / 2),
  ]),
])
