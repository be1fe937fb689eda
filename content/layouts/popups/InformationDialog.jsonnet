local dialog = import 'message.libsonnet';
local ui = import 'ui.libsonnet';

ui.layout([
  ui.quad('bg', ui.everywhere, '#000000', 0.5) + ui.fades(0.5),
  dialog.panel([dialog.title, dialog.message(top=52)]),
])
