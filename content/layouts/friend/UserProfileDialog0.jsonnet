local profile = import 'profile.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = profile.width;
// Ten rows of ratings, 22 points each: the five genres, each on a row of its own above the row of its two branches.
local rows = 10;

profile.dialog(870, [
  profile.bond(40, 476),
  ui.label('', [40, 476, 300, 30], '%profile.ratings', theme.size.small, theme.faded, 'left'),
  ui.scroller('scrollContainer', [40, 512, width - 80, 22 * rows], [
    ui.label('key0', [0, 0, 170, 22], '', theme.size.caption, theme.ink, 'left'),
    ui.label('val0', [170, 0, 90, 22], '', theme.size.caption, theme.ink, 'right'),
    ui.label('key1', [280, 0, 170, 22], '', theme.size.caption, theme.ink, 'left'),
    ui.label('val1', [450, 0, 70, 22], '', theme.size.caption, theme.ink, 'right'),
  ]),
  ui.button('btn_comment', ui.centered(748, 300, 88, width), '%profile.comment.edit', 'primary', icon='quill-ink'),
])
