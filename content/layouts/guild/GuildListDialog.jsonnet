local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 880;

ui.layout([
  ui.shade(),
  ui.dialog('sprite', width, height, '', [
    ui.list('list', [28, 70, width - 56, 680]),
    ui.button('btn_back', ui.centered(height - 104, 260, 80, width), '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
