// The reveal of a new book: a flash, the book's figure, its rarity, its job and name, and the stamp of a new book or
// the unlock points of one already owned.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;
local rig = import 'rig.libsonnet';

local appearAt(scale) = [
  { twname: 'show', time: 0.4, from: { alpha: 0, scaleX: 0.6 * scale, scaleY: 0.6 * scale }, properties: { alpha: 1, scaleX: scale, scaleY: scale, transition: 'easeOutBack' } },
  { twname: 'shown', time: 0, properties: { alpha: 1, scaleX: scale, scaleY: scale } },
];
local appear = [
  { twname: 'show', time: 0.4, from: { alpha: 0, scaleX: 0.6, scaleY: 0.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
  { twname: 'shown', time: 0, properties: { alpha: 1, scaleX: 1, scaleY: 1 } },
];
local RING_X = 320, RING_Y = 520;
// The rarity's ring is a circle of 168 drawn 10 wide (skeletons/reveal.jsonnet); the figure keeps clear of its inner
// edge. An icon may fill its square to the corners, so the whole square stands inside, as on a medallion.
local RING_INNER = 163, RING_CLEARANCE = 5;
// The figure of a skill's cut-in (skeletons/skits.jsonnet), zoomed as the reveal plays it.
local FIGURE = rig.zoomed(420);
local FIGURE_SCALE = std.sqrt(2) * (RING_INNER - RING_CLEARANCE) / FIGURE.side;
// Twenty rays repeat every quarter turn.
local flash(name, color, emitter) = ui.group(name, [320, 520], ui.quarterTurns(0, 0, 320, [
  art.rays(0, 0, 320, color, 20),
  art.glow(0, 0, 300, color),
]) + [
  ui.element('sorv.display.Particle', '', { particleName: emitter, autoStart: true }),
]) + ui.set({ alpha: 0 }) + ui.tweens(appear);

ui.layout([
  ui.image('bg0', ui.everywhere, 'bg-night'),
  // The shop's backdrop, which the code loads for a reveal that shows it: the result's shows its battle's backdrop.
  ui.element('sorv.display.SkeletonModel', 'bg', { x: 320, y: 520 }),
  ui.group('sprite', [0, 0], [
    ui.group('', [0, 0], [
      ui.group('glow', [20, 220], ui.quarterTurns(300, 300, 300, art.glow(0, 0, 300, theme.violet))) + ui.set({ alpha: 0 }) + ui.tweens(appear),
      flash('flash2', '#6cc0ff', 'reveal_burst'),
      flash('flash3', '#ffd977', 'reveal_burst'),
      flash('flash4', '#ff8fc0', 'reveal_rain'),
    ]),
    ui.element('sorv.display.SkeletonModel', 'rare', { x: 320, y: 520, resourceName: 'effect-rarity_skel' }),
    // The figure's square stands centred in the rarity's ring.
    ui.element('sorv.display.SkeletonModel', 'chara', { x: RING_X, y: RING_Y - FIGURE.middle * FIGURE_SCALE, scaleX: FIGURE_SCALE, scaleY: FIGURE_SCALE })
    + ui.tweens(appearAt(FIGURE_SCALE)),
    ui.group('nameSprite', [0, 840], [
      ui.plate('', [60, 0, 520, 96], 'panel'),
      ui.image('class', [84, 28], 'common0@classicon0'),
      ui.heading('name', [130, 8, 430, 80], '', theme.size.title, theme.text, 'left'),
    ]) + ui.set({ alpha: 0 }) + ui.tweens([
      { twname: 'showName', time: 0.35, from: { alpha: 0, y: 880 }, properties: { alpha: 1, y: 840, transition: 'easeOut' } },
      // Between books, so that the next one's character does not come with this name.
      { twname: 'hide', time: 0, properties: { alpha: 0 } },
    ]),
    ui.image('get', [380, 690], art.picture(220, 120, [
      art.box(4, 4, 212, 112, theme.ruby, 24, '#fff3d0', 6),
      art.text('NEW!', 110, 60, 56, '#fff3d0', 800),
    ])) + ui.pivot(110, 60) + ui.set({ alpha: 0, rotation: -0.2 }) + ui.tweens([
      { twname: 'get', time: 0.35, from: { alpha: 0, scaleX: 2.2, scaleY: 2.2 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
      { twname: 'hide', time: 0, properties: { alpha: 0 } },
    ]),
    ui.group('getPP', [40, 960], [
      ui.plate('', [0, 0, 560, 120], 'card'),
      ui.label('', [20, 8, 520, 32], '%reveal.owned', theme.size.small, theme.faded),
      ui.heading('before', [20, 44, 180, 60], '0', theme.size.title, theme.ink),
      ui.icon('', [210, 54, 60, 40], 'next', theme.faded),
      ui.heading('after', [280, 44, 140, 60], '0', theme.size.title, theme.ink),
      ui.heading('point', [420, 44, 120, 60], '0', theme.size.body, theme.green),
    ]) + ui.set({ alpha: 0 }) + ui.tweens([
      { twname: 'Exchange', time: 0.35, from: { alpha: 0, y: 1000 }, properties: { alpha: 1, y: 960, transition: 'easeOut' } },
      { twname: 'hide', time: 0, properties: { alpha: 0 } },
    ]),
    ui.quad('quad', ui.everywhere, '#000000', 0) + ui.touchable + ui.tweens([
      { twname: 'show', time: 0, properties: { alpha: 0.01 } },
      { twname: 'shown', time: 0, properties: { alpha: 0.01 } },
    ]),
  ]) + ui.tweens([
    { twname: 'show', time: 0.2, properties: { alpha: 1 } },
    { twname: 'shown', time: 0, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.quad('fill', ui.everywhere, '#ffffff', 0) + ui.untouchable + ui.tweens([
    { twname: 'show', time: 0.3, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
  // At the top right, where a talk has its own: at the foot it lay over the unlock points of a book drawn again.
  ui.button('btn_skip', [470, 24, 150, 76], '%reveal.skip', size=theme.size.body),
])
