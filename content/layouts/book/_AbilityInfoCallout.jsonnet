// What an ability of a book does, in a balloon.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('textRect', [0, 0], [
    ui.plate('', [0, 0, 420, 140], 'card'),
    ui.heading('name', [20, 12, 380, 40], '', theme.size.body, theme.ink, 'left'),
    ui.paragraph('desc', [20, 56, 380, 72], '', theme.size.small, theme.ink, 'left', 'top'),
  ]),
])
