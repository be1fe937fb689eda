local dialog = import 'message.libsonnet';
local ui = import 'ui.libsonnet';

// A picture keeps its proportions inside this box.
local picture = [48, 68, dialog.width - 96, 448];

ui.layout([
  ui.quad('bg', ui.everywhere, '#000000', 0.5) + ui.fades(0.5),
  dialog.panel(scales={ def: 6 }, children=[
    dialog.title,
    ui.plate('', ui.inset(picture, -8), 'inset'),
    ui.slot('image', picture),
  ]),
])
