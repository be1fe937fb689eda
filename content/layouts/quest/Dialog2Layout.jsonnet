local ui = import 'ui.libsonnet';
local theme = ui.theme;

// A one-line message over the battle screen, just above the quiz cards, which stay readable below it.
local width = 520;

ui.layout([
  ui.group('dialogSprite', [0, 352], [
    ui.plate('mat', [0, 0, width, 96], 'dialog'),
    ui.label('message', [24, 12, width - 48, 72], '', theme.size.body, theme.ink),
  ]) + ui.fades(),
])
