// The books of a multiple draw, up to ten in two rows of five.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 520;

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%gacha.title.result', [
    ui.include('book' + i, [20 + 116 * (i % 5), 80 + 160 * std.floor(i / 5)], '_GachaResultBookIcon')
    for i in std.range(0, 9)
  ] + [
    ui.button('btn_close', [(width - 250) / 2, height - 124, 250, 88], '%dialog.button.close', sound='CLOSE'),
  ]),
])
