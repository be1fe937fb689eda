// Pictures that stories lay over their talks, named "image-" and what the script calls them.
local art = import 'art.libsonnet';
local theme = art.theme;

// A sheet stays narrower than half the narrowest canvas less its side margins, so that a talk can show it at the left
// or the right and it stays whole, clear of the edge, beside the speakers' faces.
local sheet(icon, lines) = art.picture(264, 220, [
  art.rect(0, 0, 264, 220, theme.parchment, 14),
  art.rect(6, 6, 252, 208, '#00000000', 10) + art.stroke(theme.brass, 3),
  art.icon(icon, 132, 95, 124, [theme.faded, theme.ink]),
  [art.rect(44, 173 + 13 * i, 176 - 44 * i, 5, theme.faded + '80', 2.5) for i in std.range(0, lines - 1)],
]);

{
  // The background of a talk that names none.
  'bg-background000': art.backdrop(theme.violet),
  'image-letter': sheet('quill-ink', 2),
  'image-map': sheet('treasure-map', 1),
}
