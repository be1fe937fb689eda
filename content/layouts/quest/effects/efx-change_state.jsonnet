// A change of state: a quick pulse of light.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('pulse', [-70, -70, 140, 140], theme.violet) + ui.pivot(70, 70) + fx.timed(0, 0.5) + ui.tweens([
    { twname: 'start', time: 0.5, from: { scaleX: 0.5, scaleY: 0.5, alpha: 1 }, properties: { scaleX: 1.3, scaleY: 1.3, alpha: 0 } },
  ]),
])
