// A fallen player back on their feet: a golden ring that opens and a twinkle.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-100, -100, 200, 200], ui.art.dial(100, 100, 86)) + ui.pivot(100, 100) + fx.timed(0, 1) + ui.tweens([
    { twname: 'start', time: 1, from: { scaleX: 0.2, scaleY: 0.2, alpha: 1 }, properties: { scaleX: 1.1, scaleY: 1.1, alpha: 0, transition: 'easeOutQuart' } },
  ]),
  fx.particle('twinkle', [0, 0], 'twinkle', theme.accent) + fx.timed(0, 1),
])
