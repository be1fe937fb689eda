// The message dialog's sheet of parchment and the rule on it, which stretch between corners of 40 points; the marks of
// a profile's gender.
local art = import 'art.libsonnet';
local theme = art.theme;

local side = 112, corner = 40 / side;

{
  regions: {
    mat0: art.picture(side, side, art.box(0, 0, side, side, [[corner, theme.parchment[0]], [1 - corner, theme.parchment[1]]], 26, theme.brass, 4)),
    mat1: art.picture(side, side, [
      art.box(12, 12, side - 24, side - 24, 'none', 16, '#b8904680', 1.5),
      [art.sparkle(x, y, 6, '#c59a48') for x in [26, side - 26] for y in [26, side - 26]],
    ]),
    gender0: art.picture(48, 48, [art.circle(24, 24, 22, theme.blue), art.icon('male', 24, 24, 32, '#ffffff')]),
    gender1: art.picture(48, 48, [art.circle(24, 24, 22, theme.pink), art.icon('female', 24, 24, 32, '#ffffff')]),
  },
}
