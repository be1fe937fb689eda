// The jewels of the letter-collecting quiz: six cut stones, each of its own colour and outline, 120 points across.
local art = import 'art.libsonnet';
local theme = art.theme;

local size = 120, c = size / 2;

local polygon(sides, radius, turn=0) =
  local points = [
    [c + radius * std.cos(turn + i * 2 * 3.14159265 / sides), c + radius * std.sin(turn + i * 2 * 3.14159265 / sides)]
    for i in std.range(0, sides - 1)
  ];
  'M' + std.join('L', [std.format('%.1f %.1f', p) for p in points]) + 'Z';

local stone(color, sides, turn) = art.picture(size, size, [
  art.path(polygon(sides, 56, turn), theme.night),
  art.path(polygon(sides, 52, turn), color),
  art.path(polygon(sides, 30, turn), theme.mix(color, '#ffffff', 0.45)),
  art.path(polygon(sides, 30, turn)) + art.stroke('#ffffff', 2),
]);

local stones = [
  [theme.red, 6, 0],
  [theme.blue, 8, 0.39],
  [theme.green, 5, -1.57],
  [theme.purple, 4, 0],
  [theme.orange, 7, -1.57],
  [theme.teal, 6, 0.52],
];

{ regions: { ['magicalstone_big' + i]: stone(stones[i][0], stones[i][1], stones[i][2]) for i in std.range(0, 5) } }
