local ui = import 'ui.libsonnet';
local theme = ui.theme;

// A line of the battle log's list.
ui.layout([
  ui.label('battleLog', [8, 0, 516, 52], '', theme.size.small, theme.ink, 'left'),
  ui.quad('rule', [8, 51, 516, 1], theme.faded, 0.4),
])
