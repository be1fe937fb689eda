// The heading of a group of the address list, on the group's colour.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.quad('mat', [0, 10, chat.rowWidth, 44], '#ffffff', 0.9),
  ui.heading('text', [20, 10, chat.rowWidth - 40, 44], '', theme.size.body, theme.ink, 'left'),
])
