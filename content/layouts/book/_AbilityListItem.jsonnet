// One ability of a book or of a deck: its name, its genre and difficulty, and its power.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

// Two rows and their gap fit a tab's page inside the margin that its other texts keep.
local width = 280, height = 80;

ui.layout([
  ui.imageButton('button', [0, 0, width, height], ui.skin('row'), 'SILENT'),
  ui.heading('name', [14, 4, 170, 40], '', theme.size.small, theme.text, 'left') + ui.untouchable,
  ui.label('num', [184, 4, 82, 40], '', theme.size.small, theme.accent, 'right', bold=true) + ui.untouchable,
  ui.label('info', [14, 42, width - 28, 32], '', theme.size.caption, theme.muted, 'left') + ui.untouchable,
])
