// The judge's marks: the big numbers of the count before a party quiz, which counts from 3.
local art = import 'art.libsonnet';
local theme = art.theme;

local digit(n) = art.picture(220, 220, [
  art.glow(110, 110, 110, '#ffffff', 0.5),
  art.text(std.toString(n), 110, 110, 200, '#ffffff') + art.stroke(theme.night, 14),
]);

{
  regions: { ['count_' + n]: digit(n) for n in std.range(1, 3) },
}
