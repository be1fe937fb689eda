// A run of two-choice questions against one countdown: the card, the ring of twelve lights with the count still
// missing in its middle, and the two answer buttons.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';
local theme = ui.theme;

local ringX = 320, ringY = 520, radius = 96, pi = 3.14159265358979;

local light(i) =
  local angle = i * 2 * pi / 12 - pi / 2;
  ui.image('light' + i, [std.floor(radius * std.cos(angle)) - 14, std.floor(radius * std.sin(angle)) - 14, 28, 28], 'ui0@glow', theme.text)
  + ui.tweens([
    { twname: 'green', time: 0, properties: { rgb: theme.rgb(theme.green) } },
    { twname: 'yellow', time: 0, properties: { rgb: theme.rgb(theme.accent) } },
  ]);

local answer(n, icon, x) =
  ui.group('option' + n, [x, 670], [
    ui.pressable('option', [0, 0, 260, 190], skin='secondary', sound='SILENT', children=[
      ui.label('optionText', [0, 0, 0, 0], '') + ui.hidden,
      ui.icon('symbol', [60, 25, 140, 140], icon, if n == 0 then theme.blue else theme.ruby[1]),
      ui.icon('answer', [190, 10, 60, 60], 'check-mark', theme.green) + ui.set({ alpha: 0 }),
    ]),
    ui.icon('incorrect', [190, 10, 60, 60], 'close', theme.ruby[1]) + ui.set({ alpha: 0 }),
  ]) + ui.tweens([
    { twname: 'appear', time: 0.3, properties: { alpha: 1, y: 670 } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0.2 } },
    { twname: 'chosen', time: 0.2, properties: { alpha: 1, y: 650 } },
    { twname: 'correct', time: 0.3, properties: { alpha: 0 } },
    { twname: 'incorrect', time: 0.3, properties: { alpha: 0 } },
  ]);

ui.layout([
  collabo.question([20, 150, 600, 200], '00.00'),
  ui.group('Meter', [ringX, ringY], [
    ui.glow('halo', [-150, -150, 300, 300], theme.violet, 0.5) + ui.pivot(150, 150) + ui.spins('loop', 12),
    ui.group('set', [0, 0], [light(i) for i in std.range(0, 11)]),
  ]) + ui.tweens([
    { twname: 'correct', time: 0.2, properties: { scaleX: 1.1, scaleY: 1.1, repeatCount: 2, reverse: true } },
    { twname: 'incorrect', time: 0.1, delta: { x: 8 }, properties: { repeatCount: 4, reverse: true } },
  ]),
  ui.label('Count', [ringX - 60, ringY - 40, 120, 80], '5', theme.size.display, theme.accent, bold=true),
  ui.group('OptionGroup', [0, 0], [answer(0, 'circle', 40), answer(1, 'close', 340)]),
])
