local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The frame round the screen while the own player's hit points are low. It is drawn white and tinted by code. Its
// picture is one corner's worth on each side, stretched between: a full-screen picture would hold 12 MiB.
local w = theme.width + 2 * theme.margin;
local h = theme.height;
local edge = 56;
local radius = 40;
// The outer curve ends edge / 2 + radius from the border; the straight stroke lies in the `middle` between corners.
local corner = 72;
local middle = 8;
local side = 2 * corner + middle;

ui.layout([
  ui.image('frame', [-theme.margin, 0, w, h], {
    cls: 'NineSlice',
    textureName: art.picture(side, side, [
      art.rect(edge / 2, edge / 2, side - edge, side - edge, 'none', radius) + art.stroke('#ffffff', edge),
    ]),
    scaleRatio: [corner / side, corner / side, middle / side, middle / side],
  }) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'appear', time: 1, from: { alpha: 0 }, properties: { alpha: 0.75, repeatCount: 0, reverse: true } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
  ]),
])
