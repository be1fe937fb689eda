local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// The cut-in of a skill that starts a party quiz: the backdrop, the book sliding in, its owner, name and comment, and
// the marks of a weakened skill. While the party plays, the book closes its eyes and bobs over a dimmer backdrop.
local fill(name) = ui.quad(name, ui.everywhere, '#ffffff', 0) + ui.tweens([
  { twname: 'start', time: 0, properties: { alpha: if name == 'fill0' then 0.7 else 0 } },
  { twname: 'thinking', time: if name == 'fill0' then 0 else 0.5, properties: { alpha: if name == 'fill0' then 0 else 0.5 } },
  { twname: 'attack', time: 0.2, properties: { alpha: 0 } },
  { twname: 'player', time: 0, properties: { rgb: theme.rgb(if name == 'fill0' then '#ffffff' else theme.ground[1]) } },
  { twname: 'enemy', time: 0, properties: { rgb: theme.rgb(if name == 'fill0' then '#000000' else theme.ground[1]) } },
]);

local mark(name, icon, color) = ui.image(name, [0, 0], art.picture(56, 56, [
  art.circle(28, 28, 26, color) + art.stroke('#fff8e6', 3),
  art.icon(icon, 28, 28, 34, '#fff8e6'),
])) + ui.tweens([
  { twname: 'pos0', time: 0, properties: { x: 0 } },
  { twname: 'pos1', time: 0, properties: { x: if name == '0' then 0 else 64 } },
]);

ui.layout([
  fill('fill0'),
  fill('fill1'),
  ui.group('flat', [0, 0], [
    ui.image('', [-30, 760, 700, 180], 'skillskit0@moveLine'),
  ]) + ui.tweens([
    { twname: 'start', time: 0.4, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'finish', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.group('book', [0, 0]) + ui.set({ pivotX: 320, x: 320 }) + ui.tweens([
    { twname: 'start', time: 0.75, from: { x: 1500, alpha: 0 }, properties: { x: 320, alpha: 1, transition: 'easeOutQuart' } },
    { twname: 'thinking', time: 1, from: { y: 0 }, properties: { y: 10, repeatCount: 0, reverse: true, transition: 'easeInOutSine' } },
  ]),
  ui.group('texts', [0, 780], [
    ui.plate('', [20, 0, 600, 200], 'panel'),
    ui.label('ownerInfo', [40, 12, 560, 40], '', theme.size.small, theme.muted),
    ui.heading('skillname', [40, 52, 560, 56], '', theme.size.title),
    ui.label('detailedComment', [40, 112, 560, 72], '', theme.size.small, theme.text, lines=true),
  ]) + ui.tweens([
    { twname: 'start', time: 0.5, from: { alpha: 0 }, fromDelta: { y: 60 }, properties: { alpha: 1, transition: 'easeOutQuart' } },
    { twname: 'thinking', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.group('mismatch', [40, 700], [
    mark('0', 'upgrade', theme.orange),
    mark('1', 'cross-mark', theme.purple),
    ui.label('power', [140, 0, 300, 56], '', theme.size.body, theme.accent, 'left', bold=true) + ui.outlined(),
  ]) + ui.tweens([
    { twname: 'start', time: 0, properties: { alpha: 1 } },
    { twname: 'thinking', time: 0.3, properties: { alpha: 0 } },
  ]),
])
