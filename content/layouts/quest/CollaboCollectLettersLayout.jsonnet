// The quiz whose characters show as letters are collected: the masked question, four masked options and, for the
// players who break the jewels, a faint striped backdrop over the canvas.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';
local theme = ui.theme;

local top = 396, step = 102;

ui.layout([
  ui.group('CollectLettersGroup', [0, 0], [
    ui.quad('veil', ui.canvas, '#ffffff', 0.06),
    [ui.quad('stripe' + i, [0, i * 80, theme.width, 40], '#ffffff', 0.1) for i in std.range(0, 14)],
  ]) + ui.untouchable,
  collabo.question([20, 150, 600, 230]),
  ui.group('OptionGroup', [0, 0], [
    collabo.option(n, 4, [20, top + n * step, 600, 92], top) for n in std.range(0, 3)
  ]),
])
