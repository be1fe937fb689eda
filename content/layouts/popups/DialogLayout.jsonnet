local dialog = import 'message.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local frame = ui.everywhere[2];

ui.layout([
  ui.quad('quad', [0, 0, frame, theme.height], '#000000', 0) + ui.fades(0.6),
  dialog.panel(frame=frame, thirdButton=true, children=[
    ui.drawing('', ui.centered(-44, 96, 96, dialog.width), [
      ui.art.box(2, 2, 92, 92, theme.panel, 46, theme.brass, 3),
      ui.art.icon('quill-ink', 48, 47, 58),
    ]),
    dialog.message(top=60),
  ]),
])
