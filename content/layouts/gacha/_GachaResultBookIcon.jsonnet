// One drawn book of a multiple draw: its icon, and the stamp of a new book or the unlock points it brought.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.pressable('bookSprite', [0, 0, 100, 100], texture='ui0@clear', sound='PUSH', children=[
    ui.image('book', [0, 0, 100, 100], 'ui0@clear'),
  ]),
  ui.group('new', [0, 100], [ui.label('', [0, 0, 100, 30], '%gacha.result.new', theme.size.small, theme.ruby[1], bold=true)]),
  ui.group('ulpGet', [0, 100], [ui.label('point', [-6, 0, 112, 30], '', theme.size.small, theme.ink, bold=true)]),
])
