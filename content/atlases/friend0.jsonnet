// The friend board: its grid line, the slot frames by job, the owner's tag, the ability plate and the level marks.
local art = import 'art.libsonnet';
local theme = art.theme;

local side = 176;
local frame(rim, fill) = art.picture(side, side, [
  art.circle(side / 2, side / 2, side / 2 - 6, fill) + art.stroke(rim, 6),
  art.circle(side / 2, side / 2, side / 2 - 16, 'none') + art.stroke(rim + '60', 2),
]);
local mark(color, d) = art.picture(44, 44, [
  art.circle(22, 22, 20, color) + art.stroke(theme.night, 3),
  art.line(d, '#ffffff', 5),
]);

{
  regions: {
    line: art.picture(50, 2, art.rect(0, 0, 50, 2, '#ffffff')),
    frame: frame(theme.brass, [theme.panel[0], theme.panel[1]]),
    you: art.picture(96, 36, [
      art.box(0, 0, 96, 36, theme.gold, 18, theme.night, 2),
      art.text('YOU', 48, 18, 22, theme.ink),
    ]),
    mat_ability: art.picture(200, 44, art.box(2, 2, 196, 40, [theme.night + 'e0', '#1c1745e0'], 20, theme.rim + '90', 2)),
    up: mark(theme.green, 'M12 26L22 14 32 26'),
    down: mark(theme.red, 'M12 18L22 30 32 18'),
  } + {
    ['frame' + j]: frame(theme.jobs[j].color, [theme.darker(theme.jobs[j].color, 0.55), theme.darker(theme.jobs[j].color, 0.75)])
    for j in std.range(0, 3)
  },
}
