local ui = import 'ui.libsonnet';
local theme = ui.theme;

// A one-line message across the middle of the battle screen.
local width = 520;

ui.layout([
  ui.group('dialogSprite', [0, 520], [
    ui.plate('mat', [0, 0, width, 96], 'dialog'),
    ui.label('message', [24, 12, width - 48, 72], '', theme.size.body, theme.ink),
  ]) + ui.fades(),
])
