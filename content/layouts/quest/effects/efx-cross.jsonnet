// A wrong answer: a red cross stamps over its player and fades.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('cross', [-50, -50, 100, 100], [
    art.line('M18 18L82 82M82 18L18 82', theme.night, 22),
    art.line('M18 18L82 82M82 18L18 82', theme.red, 14),
  ]) + ui.pivot(50, 50) + fx.timed(0, 0.7) + ui.tweens([
    { twname: 'start', time: 0.15, from: { alpha: 0, scaleX: 1.6, scaleY: 1.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'start', time: 0.3, properties: { alpha: 0, delay: 0.4 } },
  ]),
])
