// The date over a day's messages.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('', [chat.pageWidth / 2 - 110, 6], [
    ui.plate('', [0, 0, 220, 40], 'round', theme.violet),
    ui.heading('text_date', [10, 0, 200, 40], '', theme.size.caption),
  ]),
  ui.quad('', [0, 0, chat.pageWidth, 52], '#000000', 0),
])
