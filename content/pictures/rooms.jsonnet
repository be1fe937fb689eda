// The pictures behind the chapters of the story, by the chapter's background.
local art = import 'art.libsonnet';
local theme = art.theme;

local back(color, icon) = art.picture(592, 100, [
  art.rect(0, 0, 592, 100, [theme.lighter(color, 0.1), theme.darker(color, 0.45)], 22),
  art.glow(480, 50, 140, color, 0.5),
  art.icon(icon, 500, 50, 80, theme.text + '50'),
]);

{
  'bg-storyTitleBack001': back('#4a62c8', 'open-book'),
  'bg-storyTitleBack002': back('#2f9a78', 'quill-ink'),
  'bg-storyTitleBack003': back('#c8553e', 'fire-ring'),
  'bg-storyTitleBack004': back('#3a8ad0', 'wave-crest'),
  'bg-storyTitleBack005': back('#c89040', 'scroll-unfurled'),
}
