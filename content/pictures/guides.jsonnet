// The pictures of the guides' pages, "guide-ID_PAGE".
local art = import 'art.libsonnet';
local theme = art.theme;

local picture(icon, seed) = art.picture(480, 360, [
  art.rect(0, 0, 480, 360, [theme.panel[0], theme.ground[1]], 24),
  art.stars(30, 480, 360, seed),
  art.glow(240, 180, 170, theme.violet, 0.8),
  art.icon(icon, 240, 180, 200),
]);

{
  ['guide-' + guide.id + '_' + (index + 1)]: picture(guide.pages[index].icon, guide.id * 10 + index)
  for guide in import 'guides.libsonnet'
  for index in std.range(0, std.length(guide.pages) - 1)
}
