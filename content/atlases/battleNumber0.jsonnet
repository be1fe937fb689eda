// The digits of the battle's numbers, one set for each style: damage on a player, damage on an enemy, a critical hit
// and healing.
local art = import 'art.libsonnet';
local theme = art.theme;

local styles = [
  { fill: ['#ffb0a4', '#e2604f'], size: 52 },
  { fill: ['#ffffff', '#f6ecd4'], size: 56 },
  { fill: ['#fff4c8', '#ffb83a'], size: 68 },
  { fill: ['#d8ffe4', '#55b87a'], size: 52 },
];

local digit(style, d) = art.picture(std.floor(style.size * 0.72), std.floor(style.size * 1.1), [
  art.text(std.toString(d), style.size * 0.36, style.size * 0.52, style.size, style.fill) + art.stroke(theme.night, 8),
]);

{
  regions: {
    ['style' + s + '_' + d]: digit(styles[s], d)
    for s in std.range(0, std.length(styles) - 1)
    for d in std.range(0, 9)
  },
}
