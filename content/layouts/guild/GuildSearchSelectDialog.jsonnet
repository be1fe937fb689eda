local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 560, height = 480;

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%guild.search.title', [
    ui.button('button_recommend', ui.centered(80, 420, 96, width), '%guild.search.recommend', 'primary', icon='crown'),
    ui.button('button_search', ui.centered(196, 420, 96, width), '%guild.search.name', icon='search'),
    ui.button('btn_back', ui.centered(height - 116, 260, 80, width), '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
