// A tile of the archive: the book's icon, its lock, the figure it is sorted by, and whether it can trade now.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.imageButton('book', [0, 0, 120, 120], 'ui0@clear', 'PUSH'),
  ui.image('lock', [4, 4], 'common0@key') + ui.untouchable,
  // At the right, between the icon's rarity stars above and its level below.
  ui.image('info_icon', [84, 30], 'common0@notice') + ui.untouchable,
  ui.image('status_image', [8, 88], 'common0@lv') + ui.untouchable,
  ui.label('level_num', [40, 86, 74, 32], '', theme.size.small, align='right', bold=true) + ui.outlined() + ui.untouchable,
  ui.label('status_num', [40, 86, 74, 32], '', theme.size.small, align='right', bold=true) + ui.outlined() + ui.untouchable,
  ui.label('name', [2, 86, 116, 32], '', theme.size.caption, bold=true) + ui.outlined() + ui.untouchable,
])
