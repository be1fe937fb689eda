// Focus: a ring closes in on the target and glows once.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-80, -80, 160, 160], [art.circle(80, 80, 70) + art.stroke(theme.accent, 5)]) + ui.pivot(80, 80)
  + fx.timed(0, 0.4) + ui.tweens(
    { twname: 'start', time: 0.4, from: { scaleX: 1.6, scaleY: 1.6, alpha: 0 }, properties: { scaleX: 0.5, scaleY: 0.5, alpha: 1 } }
  ),
  ui.glow('glow', [-50, -50, 100, 100], theme.accent) + fx.timed(0.3, 0.6) + ui.tweens(
    { twname: 'start', time: 0.3, from: { alpha: 1 }, properties: { alpha: 0, delay: 0.3 } }
  ),
])
