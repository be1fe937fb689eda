// The book of a single draw: its icon and name, and the stamp of a new book or the unlock points it brought.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 520, height = 600;

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%gacha.title.result', [
    ui.group('bookGroup', [(width - 200) / 2, 80], [
      ui.pressable('bookSprite', [0, 0, 200, 200], texture='ui0@clear', sound='PUSH', children=[
        ui.image('book', [0, 0, 200, 200], 'ui0@clear'),
      ]),
    ]),
    ui.heading('name', [30, 300, width - 60, 56], '', theme.size.title, theme.ink),
    ui.group('new', [0, 360], [ui.label('', [0, 0, width, 44], '%gacha.result.new', theme.size.body, theme.ruby[1], bold=true)]),
    ui.group('ulpGet', [0, 360], [ui.label('point', [0, 0, width, 44], '', theme.size.body, theme.ink, bold=true)]),
    ui.button('btn_close', [(width - 250) / 2, height - 124, 250, 88], '%dialog.button.close', sound='CLOSE'),
  ]),
])
