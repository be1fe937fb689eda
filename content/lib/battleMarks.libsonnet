// The battle's marks that the skill widgets load by name: a class badge for each job, a correct-count badge for each
// quiz difficulty (numbered after the four general ones), the countdown's balloon and the guard of a warded enemy
// skill.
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
  // The balloon of a skill's countdown over a panel; its point is at the bottom middle.
  fukidasi2: art.picture(98, 111, [
    art.path('M49 111L36 86H14A12 12 0 0 1 2 74V14A12 12 0 0 1 14 2H84A12 12 0 0 1 96 14V74A12 12 0 0 1 84 86H62Z', theme.parchment) + art.stroke(theme.brass, 3),
  ]),
  guard: art.picture(160, 160, [
    art.glow(80, 80, 80, theme.brass, 0.6),
    art.icon('checked-shield', 80, 80, 120, theme.accent),
  ]),
} + {
  // The circle that fills until an enemy's next attack, in the colour of the job it aims at.
  ['enemytarget_timer_' + theme.jobs[job].key]: art.picture(36, 36, [
    art.circle(18, 18, 16, theme.jobs[job].color) + art.stroke(theme.night, 2),
    art.circle(18, 18, 6, '#fff8e6'),
  ])
  for job in std.range(0, 3)
} + {
  // The hint to tap an enemy: a hand that presses, in two frames.
  ['finger' + frame]: art.picture(96, 96, [
    if frame == 1 then art.circle(30, 22, 18) + art.stroke('#fff8e6', 4),
    art.group([art.icon('click', 48, 48, 76, '#fff8e6') + art.stroke(theme.night, 14)], 0, frame * 6),
    art.group([art.icon('click', 48, 48, 76, '#fff8e6')], 0, frame * 6),
  ])
  for frame in [0, 1]
} + {
  // An enemy's hit points, in the colour of its job.
  ['hpgauge_enemy_' + theme.jobs[job].key]: art.picture(196, 10, [
    art.rect(0, 0, 196, 10, theme.lit(theme.jobs[job].color), 5),
  ])
  for job in std.range(0, 3)
} + {
  // A party panel's hit points, "0_" on the own panel and "1_" on the others': the bar is green as life is, and its
  // backing wears the rim of the player's job; the own panel's bar shines a little brighter.
  ['hpgauge' + side + '_' + theme.jobs[job].key]: art.picture(110, 10, [
    art.rect(0, 0, 110, 10, theme.lit(if side == 0 then theme.lighter(theme.green, 0.12) else theme.green), 5),
  ])
  for side in [0, 1]
  for job in std.range(0, 3)
} + {
  ['mat_hpgauge' + side + '_' + theme.jobs[job].key]: art.picture(114, 14, [
    art.box(0.75, 0.75, 112.5, 12.5, theme.night, 6.25, theme.jobs[job].color + (if side == 0 then 'ff' else 'b0'), 1.5),
  ])
  for side in [0, 1]
  for job in std.range(0, 3)
} + {
  // The ring round an enemy that a skill may aim at.
  target_enemy: art.picture(260, 260, [
    art.dial(130, 130, 112, theme.accent, 24),
    art.circle(130, 130, 114) + art.stroke(theme.accent, 5),
    art.circle(130, 130, 104) + art.stroke(theme.gold, 2),
  ]),
  // The badge of a rare enemy.
  rareEnemy: art.picture(200, 64, [
    art.box(2, 2, 196, 60, '#5a3d10', 30, '#ffd66b', 3),
    art.star(34, 32, 16, '#ffd66b'),
    art.text('RARE', 112, 44, 34, '#ffe9a3') + art.stroke(theme.night, 4),
    art.star(184, 32, 10, '#ffd66b'),
  ]),
}
