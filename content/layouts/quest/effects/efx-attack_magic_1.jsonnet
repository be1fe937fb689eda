// A spell: a turning circle of runes opens over the target and bursts.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('circle', [-90, -90, 180, 180], [art.dial(90, 90, 80, theme.violet, 36), art.circle(90, 90, 70) + art.stroke(theme.violet, 4)])
  + ui.pivot(90, 90) + fx.timed(0, 0.5) + ui.tweens([
    { twname: 'start', time: 0.5, from: { scaleX: 0.5, scaleY: 0.5, alpha: 1, rotation: 0 }, properties: { scaleX: 1.1, scaleY: 1.1, rotation: 1.5 } },
    { twname: 'start', time: 0.2, properties: { alpha: 0, delay: 0.3 } },
  ]),
  ui.glow('flare', [-60, -60, 120, 120], theme.violet) + fx.timed(0.2, 0.5) + ui.tweens(
    { twname: 'start', time: 0.3, from: { alpha: 1 }, properties: { alpha: 0, delay: 0.2 } }
  ),
  fx.particle('motes', [0, 0], 'twinkle', theme.violet) + fx.timed(0, 0.5),
])
