// Hit points coming back: a green glow that rises and motes of light.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('glow', [-80, -80, 160, 160], theme.green) + ui.pivot(80, 80) + fx.timed(0, 0.8) + ui.tweens([
    { twname: 'start', time: 0.8, from: { alpha: 0.9, y: 0 }, properties: { alpha: 0, y: -40 } },
  ]),
  fx.particle('motes', [0, 0], 'fountain', theme.green) + fx.timed(0, 0.8),
])
