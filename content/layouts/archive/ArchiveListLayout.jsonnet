// Every book that the player owns, in a grid.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.background(),
  ui.quad('quad', ui.everywhere, theme.night, 0.35),
  ui.header('%archive.title'),
  ui.button('btn_sort', [470, 18, 154, 72], '%deckedit.button.sort', icon='card-pick', size=theme.size.body),
  ui.panel('', [2, 116, 636, 1004], skin='well'),
  ui.list('list', [6, 126, 627, 984]),
])
