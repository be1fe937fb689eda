local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The frame round the screen while the own player's hit points are low. It is drawn white and tinted by code.
local w = theme.width + 2 * theme.margin;
local h = theme.height;
local edge = 56;

ui.layout([
  ui.image('frame', [-theme.margin, 0], art.picture(w, h, [
    art.rect(edge / 2, edge / 2, w - edge, h - edge, 'none', 40) + art.stroke('#ffffff', edge),
  ])) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'appear', time: 1, from: { alpha: 0 }, properties: { alpha: 0.75, repeatCount: 0, reverse: true } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
  ]),
])
