// The battle's marks that the skill widgets load by name: a class badge for each job, a correct-count badge for each
// quiz difficulty (numbered after the four general ones) and the guard of a warded enemy skill.
local art = import 'art.libsonnet';
local theme = art.theme;

local difficulties = [theme.green, theme.blue, theme.violet, theme.red];

{
  ['classicon' + job]: art.picture(40, 40, [
    art.circle(20, 20, 19, theme.darker(theme.jobs[job].color, 0.1)) + art.stroke('#fff8e6', 2),
    art.icon(theme.jobs[job].mark, 20, 20, 26, '#fff8e6'),
  ])
  for job in std.range(0, 3)
} + {
  ['mat_skilllist_point' + (4 + level)]: art.picture(30, 30, [
    art.circle(15, 15, 14, difficulties[level]),
    art.icon('check-mark', 15, 15, 20, '#ffffff'),
  ])
  for level in std.range(0, 3)
} + {
  guard: art.picture(160, 160, [
    art.glow(80, 80, 80, theme.brass, 0.6),
    art.icon('checked-shield', 80, 80, 120, theme.accent),
  ]),
}
