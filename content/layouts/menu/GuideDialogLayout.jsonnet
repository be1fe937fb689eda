// A guide's page over a dim: a touch of the dim turns it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.shade('bg', 0.5),
  ui.dialog('dialogSprite', 560, 720, '%guide.title', [
    ui.slot('image', [40, 72, 480, 360]),
    ui.paragraph('message', [40, 452, 480, 180], '', theme.size.body, theme.ink),
    ui.label('', [40, 648, 480, 40], '%guide.next', theme.size.caption, theme.faded),
  ]),
])
