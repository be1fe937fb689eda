// The skills of a deck's books and the deck's total abilities, on two pages.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 620, height = 1000;

ui.layout([
  ui.shade('bg'),
  ui.group('sprite', [0, 0], [
    ui.dialog('', width, height, null, [
      ui.plaque(ui.centered(-32, 440, 68, width), '', 'title_text'),
      // The two pages side by side; the list turns between them, never the finger.
      ui.scroller('list', [10, 60, 600, 790], [
        ui.scroller('page0', [0, 0, 600, 790]),
        ui.scroller('page1', [600, 0, 600, 790]),
      ]),
      // Two dots of 16 with 10 between them, centred.
      ui.group('pageIndicator', [width / 2 - 21, 862], [
        ui.image('dot0', [0, 0], 'deck0@pageIndicator0'),
        ui.image('dot1', [26, 0], 'deck0@pageIndicator0'),
      ]),
      ui.button('btn_back', ui.centered(height - 110, 260, 84, width), '%dialog.button.close', sound='CANCEL'),
    ], y=68),
  ]),
])
