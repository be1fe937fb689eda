local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 560, height = 420;
local buttons = ui.grid([40, height - 124, width - 80, 88], columns=2);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%guild.search.name', [
    ui.field('textInput', [40, 80, width - 80], '%guild.search.hint'),
    ui.button('btn_search', buttons[0], '%friendSearch.search', 'primary', icon='search'),
    ui.button('btn_back', buttons[1], '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
