// One ability of a book or of a deck: its name, its genre and difficulty, and its power.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.imageButton('button', [0, 0, 300, 80], ui.skin('row'), 'SILENT'),
  ui.heading('name', [14, 4, 200, 40], '', theme.size.small, theme.text, 'left') + ui.untouchable,
  ui.label('num', [196, 4, 96, 40], '', theme.size.small, theme.accent, 'right', bold=true) + ui.untouchable,
  ui.label('info', [14, 42, 278, 32], '', theme.size.caption, theme.muted, 'left') + ui.untouchable,
])
