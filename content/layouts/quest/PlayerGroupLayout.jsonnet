local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The party along the bottom: the own panel first, then the others in the server's order. Each panel wears the rim of
// its player's job, chosen by the tween of the job's name.
local width = 142;
local height = 176;
local jobs = ['brave', 'love', 'logic', 'strange'];

// The panel's pictures come from the battle's atlas, as its bars and marks do, so that a panel draws at once.
local rim(job) = ui.image('rim_' + job, [0, 0], 'quest0@mat_player_' + job) + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: other, time: 0, properties: { alpha: if other == job then 1 else 0 } }
  for other in jobs
]);

// The own panel's connection mark: hidden while all is well, amber when slow, red when lost.
local connection = ui.group('connection', [width - 26, 110], [
  ui.drawing('mark', [-12, -12, 24, 24], [art.circle(12, 12, 10, '#ffffff') + art.stroke(theme.night, 2)]),
]) + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'connecting', time: 0.3, properties: { alpha: 0 } },
  { twname: 'caution', time: 0.3, properties: { alpha: 1 } },
  { twname: 'disconnected', time: 0.3, properties: { alpha: 1 } },
]) + ui.holding([]);

// The small marks of another player's answer, over the figure; a wrong one drops and reddens as it goes.
local judgeMark(name, icon, colors, extra=[], markExtra=[]) = ui.group(name, [width / 2, 62], [
  ui.image('mark', [-30, -30], art.picture(60, 60, [art.circle(30, 30, 27, colors) + art.stroke('#fff8e6', 4), art.icon(icon, 30, 30, 34, '#fff8e6')]))
  + ui.tweens([{ twname: 'start', time: 0, properties: { color: theme.rgb('#ffffff') } }] + markExtra),
]) + ui.tweens([
  // Each showing starts from the rest, whatever the last closing left.
  { twname: 'start', time: 0.3, from: { x: width / 2, y: 62, scaleX: 1, scaleY: 0, alpha: 1 }, properties: { x: width / 2, y: 62, scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } },
  { twname: 'finish', time: 0.2, properties: { alpha: 0, scaleX: 0.6, scaleY: 0.6 } },
] + extra);
local judgeMarks = ui.group('JudgeSimpleLayout', [0, 0], [
  judgeMark('CorrectGroup', 'check-mark', theme.green),
  judgeMark('IncorrectGroup', 'cross-mark', theme.red, [
    { twname: 'finish2', time: 0.4, properties: { y: 62 + 79, delay: 0.3, transition: 'easeInQuad' } },
    { twname: 'finish2', time: 0.05, properties: { x: width / 2 + 10, delay: 0.3, repeatCount: 8, reverse: true } },
    { twname: 'finish2', time: 0.02, properties: { alpha: 0, delay: 0.7 } },
  ], [
    { twname: 'finish2', time: 0.5, from: { color: theme.rgb('#ffffff') }, properties: { color: theme.rgb('#ff8080') } },
  ]),
]);

// The balloons over a panel (the battle's atlas holds their pictures): the dots of a player who is choosing or
// answering, and an attack's shout.
// The thinking balloon sits on the panel's top edge, where the options of a question leave it in view, and at its
// right end, beside the skill points at the left end: that edge has no room for the two side by side in its middle.
local thinkingWidth = 62, thinkingHeight = 44;
local thinkingX = width - 2 - thinkingWidth / 2 - width / 2;
local balloons = ui.group('fukidasi', [width / 2, 40], [
  ui.group('thinking', [thinkingX, 0], [
    ui.image('', [-thinkingWidth / 2, -thinkingHeight], 'quest0@fukidasi_thinking'),
    ui.label('dots', [-thinkingWidth / 2, -thinkingHeight, thinkingWidth, 30], '. . .', theme.size.body, theme.ink, bold=true) + ui.tweens(
      { twname: 'start', time: 0.66, from: { alpha: 0.2 }, properties: { alpha: 1, repeatCount: 0, reverse: true } }
    ),
  ]) + ui.tweens([
    { twname: 'start', time: 0.5, from: { alpha: 0, scaleX: 0.8, scaleY: 0.8 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'start', time: 1, properties: { y: 5, delay: 0.8, repeatCount: 0, reverse: true, transition: 'easeInOutSine' } },
    { twname: 'finish', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.group('attack', [0, 0], [
    ui.image('', [-60, -88], 'quest0@fukidasi_attack'),
    ui.label('colorTextField', [-60, -88, 120, 46], '', theme.size.body, theme.ink, bold=true),
  ]) + ui.tweens([
    { twname: 'play', time: 0.2, from: { alpha: 0, scaleX: 0.6, scaleY: 0.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'play', time: 0.2, properties: { alpha: 0, delay: 0.8 } },
  ]),
]);

// Another player's skill points, and the mark of a charged skill that waits to be used. Three digits end clear of
// the thinking balloon.
local skillPointIcon = ui.image('skillpointIcon', [4, 9, 22, 22], 'quest0@icon_skillpoint');
local skillPoints = ui.label('skillpoint', [28, 6, 50, 30], '0', theme.size.caption, theme.accent, 'left', bold=true) + ui.outlined()
  + ui.tweens({ twname: 'pop', time: 0.3, from: { scaleX: 1.3, scaleY: 1.3 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutBack' } });
local flat = ui.group('flat', [width - 26, 66], [
  ui.glow('', [-22, -22, 44, 44], theme.accent),
  ui.icon('', [-14, -14, 28, 28], 'bookmarklet', theme.gold),
]) + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'Active', time: 0.3, properties: { alpha: 1 } },
  { twname: 'Inactive', time: 0.3, properties: { alpha: 0 } },
]);

local panel(slot) = ui.group('player' + slot, [16 + slot * (width + 10), 0], [
  [rim(job) for job in jobs],
  ui.image('redalert', [0, 0, width, height], art.picture(width, height, [
    art.box(2, 2, width - 4, height - 4, theme.ruby, 14, theme.red, 4),
  ])) + ui.set({ alpha: 0.35 }) + ui.hidden + ui.tweens(
    { twname: 'redalert', time: 0.6, from: { alpha: 0.15 }, properties: { alpha: 0.5, repeatCount: 0, reverse: true, transition: 'easeInOutSine' } }
  ),
  // The hit points come before the figure, next to the rim whose pictures they share, so that the two draw at once.
  // Their pictures, in the player's job, come with the player.
  ui.image('mat_hpgauge', [14, 136, width - 28, 14], 'quest0@mat_hpgauge1_brave'),
  ui.element('sorv.display.GeneralGauge', 'hp', { x: 16, y: 138, fromLeft: false }, [ui.texture('quest0@hpgauge1_brave'), 1]),
  // The job's icon, beside the hit points.
  ui.image('classIcon', [10, 151, 20, 20], 'quest0@classicon0'),
  if slot != 0 then skillPointIcon,
  // The portrait stands in the upper part of the panel, the name under it and over the bar, as in the look.
  // The character group moves with what befalls the player; behind the portrait, a shade darkens a fallen player's panel.
  ui.group('character', [width / 2, 62], [
    ui.image('die', [-width / 2 + 2, -60, width - 4, height - 4], art.picture(width - 4, height - 4, [
      art.box(0, 0, width - 4, height - 4, '#000000', 14, '#000000', 0),
    ])) + ui.set({ alpha: 0 }) + ui.untouchable + ui.tweens([
      { twname: 'die', time: 0.3, properties: { alpha: 0.3 } },
      { twname: 'deadend', time: 0.5, properties: { alpha: 0.5 } },
      { twname: 'revival', time: 0.3, properties: { alpha: 0 } },
    ]),
    ui.element('sorv.display.SkeletonModel', 'player', { scaleX: 0.7, scaleY: 0.7 }),
  ]) + ui.tweens([
    { twname: 'attacked', time: 0.05, delta: { x: 6 }, properties: { repeatCount: 6, reverse: true } },
    { twname: 'attack', time: 0.1, delta: { y: -14 }, properties: { repeatCount: 2, reverse: true, transition: 'easeOutQuad' } },
    { twname: 'get', time: 0.15, from: { scaleX: 1, scaleY: 1 }, properties: { scaleX: 1.12, scaleY: 1.12, repeatCount: 2, reverse: true } },
    { twname: 'revival', time: 0.3, from: { scaleX: 0.85, scaleY: 0.85 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'stop', time: 0, properties: { x: width / 2, y: 62, scaleX: 1, scaleY: 1 } },
  ]),
  ui.label('name', [6, 106, width - 12, 28], '', theme.size.caption, bold=true) + ui.outlined(),
  // The hit points, outlined in the job's colour. The panel's texts share one style of letters, so that they draw at
  // once, and come after its pictures.
  if slot != 0 then skillPoints,
  ui.label('point', [32, 150, width - 44, 22], '', theme.size.caption, theme.muted, bold=true) + ui.outlined(),
  // A fallen player's count of turns, low on the shaded portrait and just over the name, so that the number of the
  // blow that felled the player rises above it.
  ui.group('RevivalCountSprite', [width / 2, 82], [
    ui.label('RevivalCount', [-40, -24, 80, 48], '', theme.size.display, theme.accent, bold=true) + ui.outlined(),
  ]) + ui.hidden,
  // Below the skill points, at the left edge: the top edge holds the points and the thinking balloon.
  ui.image('statusEffectImage', [4, 40, 36, 36], 'ui0@clear') + ui.hidden,
  // The mark of a panel that a skill may aim at.
  ui.image('target', [width / 2 - 70, 20, 140, 140], art.picture(140, 140, [
    art.dial(70, 70, 62, theme.accent, 24),
    art.circle(70, 70, 56) + art.stroke(theme.accent, 4),
  ])) + ui.pivot(70, 70) + ui.set({ alpha: 0 }) + ui.hidden + ui.tweens(
    { twname: 'target', time: 10, delta: { rotation: -6.2831853 }, properties: { repeatCount: 0 } }
  ),
  flat,
  judgeMarks,
  ui.group('effectContainer', [width / 2, 60]),
  balloons,
  if slot == 0 then connection,
]) + ui.tweens([
  { twname: 'appear', time: 0.4, delay: slot * 0.05, from: { alpha: 0, y: 40 }, properties: { alpha: 1, y: 0, transition: 'easeOutQuart' } },
  { twname: 'moveIn', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
  { twname: 'moveOut', time: 0.3, properties: { alpha: 0 } },
]);

// The bar behind the party: a dark band that rises into place with the panels and fades while the party steps aside.
local back = ui.image('mat_playerback', [4, -12, 632, 200], {
  cls: 'NineSlice',
  textureName: 'quest0@mat_playerback',
  scaleRatio: [22 / 48, 22 / 48, 4 / 48, 4 / 48],
}) + ui.tweens([
  { twname: 'appear', time: 0.5, from: { alpha: 0, y: 18 }, properties: { alpha: 1, y: -12, transition: 'easeOutQuart' } },
  { twname: 'move', time: 0.5, properties: { alpha: 0 } },
  { twname: 'return', time: 0.5, from: { alpha: 0 }, properties: { alpha: 1 } },
]);

ui.layout([
  ui.group('playerGroup', [0, 836], [back] + [panel(slot) for slot in [0, 1, 2, 3]] + [
    // The flash of a skill that strikes an enemy, over the whole screen wherever the party stands.
    ui.quad('fill', [-30, -1136, 700, 2400], '#ffffff', 0) + ui.untouchable,
  ])
  + ui.tweens([
    { twname: 'move2', time: 0.5, properties: { y: 836, transition: 'easeOutQuart' } },
    { twname: 'move3', time: 0.5, properties: { y: 760, transition: 'easeOutQuart' } },
    { twname: 'return', time: 0.5, properties: { y: 836, transition: 'easeOutQuart' } },
    // While a skill looks for its target the panels stay in full view under its buttons, to be tapped; only their bar fades.
    { twname: 'move', time: 0.5, properties: { y: 836, transition: 'easeOutQuart' } },
  ]),
  ui.group('effectContainer', [0, 0]),
  ui.group('frontestContainer', [0, 0]),
])
