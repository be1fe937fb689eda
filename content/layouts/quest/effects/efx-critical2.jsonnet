// A heavy blow: a red burst, larger than a critical's, with a ring that spreads from it and a gold star at its heart.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-120, -120, 240, 240], [art.circle(120, 120, 112, 'none') + art.stroke(theme.red, 8)])
  + ui.pivot(120, 120) + fx.timed(0, 0.6) + ui.tweens(
    { twname: 'start', time: 0.6, from: { alpha: 1, scaleX: 0.3, scaleY: 0.3 }, properties: { alpha: 0, scaleX: 1.3, scaleY: 1.3, transition: 'easeOutQuad' } }
  ),
  ui.drawing('rays', [-130, -130, 260, 260], [art.rays(130, 130, 128, theme.red, 16)]) + ui.pivot(130, 130)
  + fx.timed(0, 0.55) + ui.tweens(
    { twname: 'start', time: 0.55, from: { alpha: 1, scaleX: 0.5, scaleY: 0.5, rotation: 0 }, properties: { alpha: 0, scaleX: 1.3, scaleY: 1.3, rotation: -0.5 } }
  ),
  ui.drawing('star', [-60, -60, 120, 120], [art.star(60, 60, 56, theme.gold)]) + ui.pivot(60, 60) + fx.timed(0, 0.45)
  + ui.tweens({ twname: 'start', time: 0.45, from: { alpha: 1, scaleX: 1.6, scaleY: 1.6 }, properties: { alpha: 0, scaleX: 0.6, scaleY: 0.6 } }),
])
