// Every gacha of the shop, with its still banner, its tickets and the end of its period.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 900;

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%gacha.title.list', [
    ui.list('list', [20, 60, width - 40, height - 200]),
    ui.button('btn_close', [(width - 250) / 2, height - 120, 250, 88], '%button.close', sound='CLOSE'),
  ]),
])
