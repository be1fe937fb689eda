// A boon from a friend: a warm pulse that rises.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('pulse', [-70, -70, 140, 140], theme.accent) + ui.pivot(70, 70) + fx.timed(0, 0.6) + ui.tweens([
    { twname: 'start', time: 0.6, from: { scaleX: 0.6, scaleY: 0.6, alpha: 1, y: 0 }, properties: { scaleX: 1.2, scaleY: 1.2, alpha: 0, y: -30 } },
  ]),
])
