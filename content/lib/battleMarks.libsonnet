// The battle's marks that the skill widgets load by name: a class badge for each job, a correct-count badge for each
// quiz difficulty (numbered after the four general ones), the countdown's balloon and the guard of a warded enemy
// skill.
local art = import 'art.libsonnet';
local theme = art.theme;

local difficulties = [theme.green, theme.blue, theme.violet, theme.red];
local arrow(turn) = art.group([art.path('M30 -9L46 0L30 9Z', '#ffffff') + art.stroke(theme.night, 2)], 0, 0, 1, turn);
local balloon(w, h) = art.picture(w, h, [
  art.path('M14 2H' + (w - 14) + 'A12 12 0 0 1 ' + (w - 2) + ' 14V' + (h - 26) + 'A12 12 0 0 1 ' + (w - 14) + ' ' + (h - 14)
           + 'H' + (w / 2 + 10) + 'L' + (w / 2) + ' ' + (h - 2) + 'L' + (w / 2 - 10) + ' ' + (h - 14) + 'H14A12 12 0 0 1 2 '
           + (h - 26) + 'V14A12 12 0 0 1 14 2Z', theme.parchment) + art.stroke(theme.brass, 3),
]);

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
  // A party panel in the rim of its player's job, and the bar behind the party.
  ['mat_player_' + theme.jobs[job].key]: art.picture(142, 176, [
    art.box(2, 2, 138, 172, theme.panel, 14, theme.jobs[job].color, 3),
  ])
  for job in std.range(0, 3)
} + {
  // The bar behind the party, a nine-slice: its corners, and an even rim and fill between them.
  mat_playerback: art.picture(48, 48, [art.box(0, 0, 48, 48, theme.night + '99', 22, theme.brass + '55', 1.5)]),
  // Another player's skill points stand beside this book.
  icon_skillpoint: art.picture(26, 26, [art.icon('open-book', 13, 13, 26, theme.accent)]),
  // The balloons over a panel, pointing down at it: the dots of a player who thinks, and an attack's shout.
  fukidasi_thinking: balloon(62, 44),
  fukidasi_attack: balloon(120, 62),
} + {
  // The rest of an enemy's status block: the backing of its hit points, its two skill bars, the circle behind its
  // attack timer, and the marks round it that aim at one player or at the whole party.
  mat_hpgauge_enemy: art.picture(200, 14, [art.box(0.5, 0.5, 199, 13, theme.night, 7, theme.rim + '40', 1)]),
  mat_enemytarget_timer: art.picture(36, 36, [art.circle(18, 18, 16, theme.night) + art.stroke(theme.brass, 2)]),
  skillgauge_enemy_teal: art.picture(200, 8, art.rect(0, 0, 200, 8, theme.lit(theme.teal), 4)),
  skillgauge_enemy_purple: art.picture(200, 8, art.rect(0, 0, 200, 8, theme.lit(theme.purple), 4)),
  enemytarget: art.picture(96, 96, [art.group([arrow(0)], 48, 48)]),
  enemytarget_all: art.picture(96, 96, [art.group([arrow(turn) for turn in [45, 135, 225, 315]], 48, 48)]),
} + {
  // The countdown to the enemies' next turn: a dial with ticks round a dark face, and a gold arrow that runs round
  // it against the clock.
  mat_rotationcount: art.picture(68, 68, [
    art.circle(34, 34, 27, theme.night) + art.stroke(theme.brass, 2),
    art.dial(34, 34, 29, theme.brass, 24),
  ]),
  mat_rotationcount_arrow: art.picture(68, 68, [
    art.icon('anticlockwise-rotation', 34, 34, 60, theme.gold),
  ]),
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
