// Pictures that stories lay over their talks, named "image-" and what the script calls them.
local art = import 'art.libsonnet';
local theme = art.theme;

local sheet(icon, lines) = art.picture(360, 300, [
  art.rect(0, 0, 360, 300, theme.parchment, 18),
  art.rect(8, 8, 344, 284, '#00000000', 14) + art.stroke(theme.brass, 4),
  art.icon(icon, 180, 130, 170, [theme.faded, theme.ink]),
  [art.rect(60, 236 + 18 * i, 240 - 60 * i, 6, theme.faded + '80', 3) for i in std.range(0, lines - 1)],
]);

{
  // The background of a talk that names none.
  'bg-background000': art.backdrop(theme.violet),
  'image-letter': sheet('quill-ink', 2),
  'image-map': sheet('treasure-map', 1),
}
