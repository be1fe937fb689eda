// A defeat: a dark puff that spreads and fades.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('puff', [-110, -110, 220, 220], theme.night) + ui.pivot(110, 110) + fx.timed(0, 0.8) + ui.tweens([
    { twname: 'start', time: 0.8, from: { scaleX: 0.4, scaleY: 0.4, alpha: 1 }, properties: { scaleX: 1.4, scaleY: 1.4, alpha: 0 } },
  ]),
  fx.particle('motes', [0, 0], 'vortex', theme.muted) + fx.timed(0, 0.8),
])
