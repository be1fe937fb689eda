// The skill presentations' own pictures: the speed lines behind a skill's result and its cut-in.
local art = import 'art.libsonnet';
local theme = art.theme;

local lines = [
  art.rect(art.random(i) * 600, 10 + i * 17, 120 + art.random(i + 40) * 220, 3 + art.random(i + 80) * 4, theme.accent + '90', 3)
  for i in std.range(0, 9)
];

// The title over the count of a skill's power while its movie plays: a sword for damage, a leaf for healing.
local power(icon, color) = art.picture(300, 72, [
  art.rect(0, 8, 300, 56, theme.night + 'c0', 28) + art.stroke(color, 3),
  art.icon(icon, 40, 36, 44, color),
  art.text('POWER', 170, 36, 40, color),
]);

{
  regions: {
    moveLine: art.picture(700, 180, lines),
    power: power('crossed-swords', theme.red),
    power_h: power('heart-plus', theme.green),
  },
}
