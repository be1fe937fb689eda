// What a deck's ability does, and which books it comes from with the weight of each.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.plate('bg', [0, 0, 300, 115], 'card'),
  ui.heading('name', [16, 10, 268, 36], '', theme.size.small, theme.ink, 'left'),
  ui.paragraph('info', [16, 46, 268, 50], '', theme.size.caption, theme.faded, 'left', 'top'),
  ui.group('list', [20, 100]),
])
