// A member's deck, as the room tells it: the level and totals, three main cards and four sub books.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local stat(i, caption) = [
  ui.label('', [24 + i * 128, 534, 120, 30], caption, theme.size.caption, theme.faded),
  ui.heading('statusText' + i, [24 + i * 128, 564, 120, 40], '', theme.size.body, theme.ink),
];

ui.layout([
  ui.group('_MemberDeckDialog', [0, 0], [
    ui.shade('quad'),
    ui.dialog('sprite', 560, 740, null, [
      ui.heading('Title', [24, 24, 512, 52], '', theme.size.title, theme.ink),
      ui.group('deckSprite', [0, 0], [
        ui.group('main_set', [0, 0], [
          ui.group('main' + i, [24 + i * 176, 90], [ui.slot('card', [0, 0, 158, 270])])
          for i in std.range(0, 2)
        ]),
        ui.group('sub_set', [0, 0], [
          ui.group('sub' + i, [40 + i * 124, 372], [ui.slot('book', [0, 0, 112, 112])])
          for i in std.range(0, 3)
        ]),
        ui.group('status', [0, 0], [
          ui.label('', [24, 494, 200, 40], '%matching.level', theme.size.small, theme.faded, 'left'),
          ui.heading('deckLevel', [84, 494, 120, 40], '', theme.size.body, theme.ink, 'left'),
          stat(0, '%matching.deck.hp'), stat(1, '%matching.deck.atk'), stat(2, '%matching.deck.def'), stat(3, '%matching.deck.mnd'),
        ]),
      ]),
      ui.button('btn_close', ui.centered(628, 280, 88, within=560), '%button.close', sound='CLOSE'),
    ]),
  ]),
])
