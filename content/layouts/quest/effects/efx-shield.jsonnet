// A barrier takes a blow: a shield flares up and fades while a ring of light spreads from it.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.glow('ring', [-90, -90, 180, 180], theme.teal) + ui.pivot(90, 90) + fx.timed(0, 0.6) + ui.tweens([
    { twname: 'start', time: 0.6, from: { scaleX: 0.4, scaleY: 0.4, alpha: 1 }, properties: { scaleX: 1.4, scaleY: 1.4, alpha: 0 } },
  ]),
  ui.drawing('shield', [-50, -50, 100, 100], [art.icon('magic-shield', 50, 50, 92, '#bff4f0')]) + ui.pivot(50, 50)
  + fx.timed(0, 0.7) + ui.tweens([
    { twname: 'start', time: 0.2, from: { scaleX: 1.4, scaleY: 1.4, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } },
    { twname: 'start', time: 0.3, properties: { alpha: 0, delay: 0.4 } },
  ]),
])
