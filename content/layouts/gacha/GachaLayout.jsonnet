// The book shop: one gacha a page over the glowing backdrop, with its animated banner, the page dots, the arrows, the
// bonus sign, the information, the ticket counter and the two play buttons. The menu's bars lie over top and bottom.
// Between the information and a lone button lies room for the tutorial's pointer above it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local slide(name, from, to) = { twname: name, time: 0.25, from: { x: from, alpha: if from == 0 then 1 else 0 }, properties: { x: to, alpha: if to == 0 then 1 else 0, transition: 'easeOutQuad' } };
local pageTweens = ui.tweens([slide('nextPage', 0, -640), slide('return', 0, 640), slide('appear', 640, 0), slide('comeBack', -640, 0)]);

local arrow(name, x, icon, dx) = ui.group(name, [x, 352], [
  ui.iconButton('btn_arrow', [0, 0, 72, 96], icon),
]) + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'appear', time: 0.2, properties: { alpha: 1 } },
  { twname: 'loop', time: 0.6, delta: { x: dx }, properties: { transition: 'easeInOutSine', repeatCount: 0, reverse: true } },
  { twname: 'disappear', time: 0.15, properties: { alpha: 0 } },
]);

// Dots 32 points apart, the row centred for each count from 2 to 10.
local dots = ui.group('pageSprite', [0, 604], [ui.image('page' + i, [32 * i, 0, 24, 24], 'gacha0@pochi1') for i in std.range(0, 9)])
             + ui.tweens([{ twname: 'pos' + (n - 2), time: 0.01, properties: { x: 320 - (32 * n - 8) / 2 } } for n in std.range(2, 10)]);

// A shelf of one price shows its one button low, under the room for the first draw's pointer; a shelf of two prices
// shows them higher, where the pointer at home, which comes over the lower bar's first button, leaves the left one clear.
local singleTop = 836;
local pairTop = 766;
local play(name, x) = ui.group(name, [x, singleTop], [
  ui.pressable('button', [0, 0, 260, 150], skin='primary', sound='OK', children=[
    ui.image('label', [55, 16], 'gacha0@gacha0'),
    ui.image('icon', [34, 82], 'gacha0@many'),
    ui.label('num', [92, 80, 140, 56], '0', theme.size.title, theme.ink, 'left', bold=true),
  ]),
]) + ui.tweens([
  { twname: 'pos0', time: 0.01, properties: { x: x, y: pairTop } },
  { twname: 'pos1', time: 0.01, properties: { x: 190, y: singleTop } },
]);

ui.layout([
  ui.background('bg-night', ''),
  ui.element('sorv.display.SkeletonModel', 'bg', { x: 320, y: 470, resourceName: 'bg-gacha_skel' }) + ui.hidden,
  ui.group('top', [0, 0], [
    // What a swipe starts on: the banner and the information take no touch of their own.
    ui.quad('swipearea', [0, 220, 640, 510], '#000000', 0) + ui.touchable,
    ui.element('sorv.display.SkeletonModel', 'skeletonModel', { x: 320, y: 410 }),
    arrow('arrowLeftSprite', 6, 'back', -8),
    arrow('arrowRightSprite', 562, 'next', 8),
    dots,
    ui.group('rateUpSprite', [392, 212], [
      ui.tag('', [0, 0, 224, 56], '', theme.red),
      ui.label('rate', [0, 0, 224, 52], '', theme.size.body, theme.text, bold=true),
    ]) + ui.set({ alpha: 0 }) + ui.tweens([
      { twname: 'show', time: 0.2, from: { scaleX: 0.6, scaleY: 0.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
      { twname: 'move', time: 0.8, delta: { y: -6 }, properties: { transition: 'easeInOutSine', repeatCount: 0, reverse: true } },
      { twname: 'hide', time: 0.1, properties: { alpha: 0 } },
    ]),
    ui.panel('infoPanel', [24, 632, 592, 88], [
      ui.paragraph('information', [16, 4, 560, 80], '', theme.size.small),
    ]),
    ui.button('btn_list', [24, 124, 200, 72], '%gacha.button.list', icon='bookshelf'),
    // The count stands on its label's line, at the plate's right end, not under the label at its foot.
    ui.group('gachaTicketNum', [376, 124], [
      ui.plate('', [0, 0, 240, 72], 'panel'),
      ui.image('', [10, 10], 'gacha0@gachaTicket'),
      ui.label('caption', [66, 0, 108, 72], '', theme.size.small, theme.text, 'left', bold=true) + ui.outlined(),
      ui.label('num', [174, 0, 54, 72], '0', theme.size.body, theme.accent, 'right', bold=true),
    ]),
  ]) + pageTweens,
  ui.group('buttonGroup', [0, 0], [play('btn_gacha0', 40), play('btn_gacha1', 340)]) + pageTweens,
  ui.button('btn_proportion', [236, 124, 128, 72], '%gacha.button.rates'),
  ui.imageButton('btn_qta', [24, 212, 64, 64]) + ui.hidden,
])
