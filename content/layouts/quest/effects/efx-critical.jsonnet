// A critical blow: a gold star bursts behind the number.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('rays', [-110, -110, 220, 220], [art.rays(110, 110, 108, theme.accent, 12)]) + ui.pivot(110, 110)
  + fx.timed(0, 0.5) + ui.tweens(
    { twname: 'start', time: 0.5, from: { alpha: 1, scaleX: 0.4, scaleY: 0.4, rotation: 0 }, properties: { alpha: 0, scaleX: 1.2, scaleY: 1.2, rotation: 0.6 } }
  ),
  ui.drawing('star', [-50, -50, 100, 100], [art.star(50, 50, 46, theme.gold)]) + ui.pivot(50, 50) + fx.timed(0, 0.4)
  + ui.tweens({ twname: 'start', time: 0.4, from: { alpha: 1, scaleX: 1.4, scaleY: 1.4 }, properties: { alpha: 0, scaleX: 0.6, scaleY: 0.6 } }),
])
