// A blade: one long bright cut across the target that thins away.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('cut', [-110, -20, 220, 40], [art.path('M2 36Q110 -6 218 4Q110 8 2 36Z', '#ffffff') + art.stroke(theme.blue, 2)])
  + ui.pivot(110, 20) + ui.set({ rotation: -0.6 }) + fx.timed(0, 0.35) + ui.tweens([
    { twname: 'start', time: 0.12, from: { alpha: 1, scaleX: 0.1 }, properties: { scaleX: 1.1, transition: 'easeOutQuad' } },
    { twname: 'start', time: 0.2, from: { scaleY: 1 }, properties: { scaleY: 0.1, alpha: 0, delay: 0.12 } },
  ]),
  fx.particle('sparks', [0, 0], 'burst', theme.blue) + fx.timed(0.05, 0.45),
])
