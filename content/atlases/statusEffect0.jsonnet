// One badge for each type of StatusEffectParam, in the order of their numbers.
local art = import 'art.libsonnet';
local theme = art.theme;

local badge(icon, color, marks=[]) = art.picture(40, 40, [
  art.box(0, 0, 40, 40, theme.lit(theme.darker(color, 0.2)), 10, theme.lighter(color, 0.6), 1.5),
  art.icon(icon, if marks == [] then 20 else 16, 20, if marks == [] then 29 else 24, '#ffffff'),
  marks,
]);

local graded(icon, color, chevron) = [
  badge(icon, color, [
    art.group(art.line(chevron, '#fff3b0', 2.2), 32, 20 + 7 * (i - (grade - 1) / 2))
    for i in std.range(0, grade - 1)
  ])
  for grade in [1, 2, 3]
];
local up = 'M-4 2L0-2 4 2', down = 'M-4-2L0 2 4-2';

local badges = [
  badge('poison-bottle', theme.purple),
  badge('heart-plus', theme.green),
  badge('scissors', theme.teal),
  badge('magnet', theme.orange),
  badge('lightning-trio', '#d8a820'),
  badge('angry-eyes', theme.red),
  badge('turtle-shell', theme.blue),
  badge('snail', '#8a82b0'),
  badge('terror', theme.violet),
  badge('mighty-force', theme.orange),
  badge('cycle', theme.teal),
  badge('angel-wings', theme.pink),
  badge('crossed-chains', '#8a82b0'),
  badge('backward-time', theme.green),
  badge('magic-shield', theme.blue),
  badge('bordered-shield', theme.teal),
] + graded('broadsword', theme.red, up) + graded('checked-shield', theme.blue, up)
  + graded('broadsword', theme.violet, down) + graded('checked-shield', theme.violet, down);

{ regions: { ['image' + type]: badges[type] for type in std.range(0, std.length(badges) - 1) } }
