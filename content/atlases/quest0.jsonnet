// The battle's own marks: a badge for each difficulty, from the easiest.
local art = import 'art.libsonnet';
local theme = art.theme;

local colors = [theme.green, theme.blue, theme.violet, theme.red];
local badge(level) = art.picture(56, 56, [
  art.box(0, 0, 56, 56, theme.darker(colors[level], 0.2), 14, theme.lighter(colors[level], 0.5), 2),
  [art.star(10 + 12 * i, 28, 6, '#fff3b0') for i in std.range(0, level)],
]);

// The currencies of a price: the premium stones and the coins.
local currency(icon, color) = art.picture(40, 40, [art.icon(icon, 20, 20, 36, color)]);

{
  regions: { ['difficulty_' + level]: badge(level) for level in std.range(0, std.length(colors) - 1) } + {
    veltra: currency('cut-diamond', '#58c8f0'),
    many: currency('two-coins', '#f0b030'),
  },
}
+ { regions+: import 'battleMarks.libsonnet' }
