// A wrong answer's shot that turns on its own player: a dim red bolt that trails smoke-grey sparks.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  fx.particle('tail', [0, 0], 'trail', theme.red, 'parent') + fx.timed(0, 0.7),
  ui.glow('bolt', [-36, -36, 72, 72], theme.red) + ui.pivot(36, 36) + fx.timed(0, 0.55) + ui.tweens([
    { twname: 'start', time: 0.12, from: { scaleX: 0.3, scaleY: 0.3, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 0.9 } },
    { twname: 'start', time: 0.1, properties: { alpha: 0, delay: 0.45 } },
  ]),
  ui.drawing('core', [-14, -14, 28, 28], [art.circle(14, 14, 11, '#ffd6d6')]) + ui.pivot(14, 14) + fx.timed(0, 0.55)
  + ui.tweens({ twname: 'start', time: 0.1, properties: { alpha: 0, delay: 0.45 } }),
])
