local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local numbers = import '_SkillResultNumbers.libsonnet';
local theme = ui.theme;

// A skill's total result after its movie: the damage dealt or the hit points healed, in big digits, with the status
// effects that it adds and, for an enemy's skill that the party warded, the guard.
// The ring is round and its ticks come by fours, so it is four turns of one quarter.
local frame(color) = [
  ui.group('ring', [0, 0], ui.quarterTurns(0, 0, 170, [ui.art.glow(0, 0, 170, color, 0.7), ui.art.dial(0, 0, 150, theme.brass)], false))
  + fx.timed(0, 2.3) + ui.tweens([
    { twname: 'start', time: 0.4, from: { scaleX: 0.3, scaleY: 0.3, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } },
  ]),
];

// The icons turn about their middles; the strip about the middle of the pair, which stands at the canvas's middle.
local state(n, x) = ui.image('state' + n, [x - 30, -30, 60, 60], 'statusEffect0@image0') + ui.pivot(30, 30) + ui.tweens([
  { twname: 'pos0', time: 0, properties: { x: 220 } },
  { twname: 'pos1', time: 0, properties: { x: 120 } },
]);

ui.layout([
  ui.group('SkillDamageResult', [0, 0], [
    ui.quad('', ui.everywhere, theme.night, 0.45),
    ui.image('moveLine', [-30, 470, 700, 180], 'skillskit0@moveLine') + ui.tweens(
      { twname: 'show', time: 2, from: { x: 60 }, properties: { x: -90 } }
    ),
    numbers('sprite', frame(theme.red), { appear: 0, pop: 0.15, settle: 0.5, gone: 2.3 }, theme.red),
  ]) + ui.tweens([
    { twname: 'show', time: 0.2, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'show', time: 0.3, properties: { alpha: 0, delay: 2.1 } },
  ]),
  ui.group('SkillHealResult', [0, 0], [
    numbers('sprite', frame(theme.green), { appear: 0, pop: 0.15, settle: 0.65, gone: 2.6 }, theme.green)
    + ui.holding(fx.particle('particle', [320, 60], 'fountain', theme.green) + ui.set({ autoStart: false })),
  ]) + ui.tweens([
    { twname: 'show', time: 0.2, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'show', time: 0.3, properties: { alpha: 0, delay: 2.4 } },
  ]),
  ui.group('stateSprite', [320, 700], [
    state(0, 220),
    state(1, 320),
    ui.label('txt_addState', [70, 40, 300, 36], '%skillresult.addstate', theme.size.small, theme.accent, bold=true) + ui.outlined(),
  ]) + ui.set({ pivotX: 220, alpha: 0, scaleX: 0, scaleY: 0 }) + ui.tweens([
    { twname: 'show', time: 0.3, from: { alpha: 0, scaleX: 0, scaleY: 0 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, delay: 0.7, transition: 'easeOutBack' } },
    { twname: 'show', time: 0.3, properties: { alpha: 0, scaleX: 2, scaleY: 2, delay: 2, transition: 'easeInQuart' } },
  ]),
  ui.image('guardSprite', [240, 380], 'quest0@guard') + ui.pivot(80, 80) + ui.tweens(
    { twname: 'show', time: 0.5, from: { alpha: 0, scaleX: 10, scaleY: 10 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeInQuad' } }
  ),
])
