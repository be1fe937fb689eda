local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The party along the bottom: the own panel first, then the others in the server's order. Each panel wears the rim of
// its player's job, chosen by the tween of the job's name.
local width = 142;
local height = 176;
local jobs = ['brave', 'love', 'logic', 'strange'];
local colors = { brave: theme.red, love: theme.purple, logic: theme.blue, strange: theme.green };

local rim(job) = ui.drawing('rim_' + job, [0, 0, width, height], [
  art.box(2, 2, width - 4, height - 4, theme.panel, 14, colors[job], 3),
]) + ui.set({ alpha: 0 }) + ui.tweens([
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

local panel(slot) = ui.group('player' + slot, [16 + slot * (width + 10), 0], [
  [rim(job) for job in jobs],
  ui.image('redalert', [0, 0, width, height], art.picture(width, height, [
    art.box(2, 2, width - 4, height - 4, theme.ruby, 14, theme.red, 4),
  ])) + ui.set({ alpha: 0.35 }) + ui.hidden,
  // The hit points come before the figure, next to the rim whose pictures they share, so that the two draw at once.
  ui.gauge('hp', [14, 136, width - 28, 14]),
  ui.group('character', [width / 2, 90], [
    ui.element('sorv.display.SkeletonModel', 'player', { scaleX: 0.7, scaleY: 0.7 }),
  ]),
  ui.label('name', [6, 104, width - 12, 28], '', theme.size.caption, bold=true),
  ui.label('point', [6, 150, width - 12, 22], '', theme.size.caption, theme.muted),
  ui.group('RevivalCountSprite', [width / 2, 56], [
    ui.label('RevivalCount', [-40, -24, 80, 48], '', theme.size.display, theme.accent, bold=true) + ui.outlined(),
  ]) + ui.hidden,
  ui.image('statusEffectImage', [width - 46, 6, 40, 40], 'ui0@clear') + ui.hidden,
  ui.group('effectContainer', [width / 2, 60]),
  if slot == 0 then connection,
]) + ui.tweens([
  { twname: 'appear', time: 0.4, delay: slot * 0.05, from: { alpha: 0, y: 40 }, properties: { alpha: 1, y: 0, transition: 'easeOutQuart' } },
  { twname: 'moveIn', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
  { twname: 'moveOut', time: 0.3, properties: { alpha: 0 } },
]);

ui.layout([
  ui.group('playerGroup', [0, 836], [panel(slot) for slot in [0, 1, 2, 3]])
  + ui.tweens([
    { twname: 'move2', time: 0.5, properties: { y: 836, transition: 'easeOutQuart' } },
    { twname: 'move3', time: 0.5, properties: { y: 760, transition: 'easeOutQuart' } },
    { twname: 'return', time: 0.5, properties: { y: 836, transition: 'easeOutQuart' } },
    { twname: 'move', time: 0.5, properties: { y: 1036, transition: 'easeOutQuart' } },
  ]),
  ui.group('effectContainer', [0, 0]),
  ui.group('frontestContainer', [0, 0]),
])
