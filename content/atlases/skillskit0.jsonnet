// The skill presentations' own pictures: the speed lines behind a skill's result and its cut-in.
local art = import 'art.libsonnet';
local theme = art.theme;

local lines = [
  art.rect(art.random(i) * 600, 10 + i * 17, 120 + art.random(i + 40) * 220, 3 + art.random(i + 80) * 4, theme.accent + '90', 3)
  for i in std.range(0, 9)
];

{ regions: { moveLine: art.picture(700, 180, lines) } }
