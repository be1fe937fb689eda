// A letter that does not belong in its blank: a red flash that shrinks away.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('flash', [-60, -60, 120, 120], theme.ruby[1]) + ui.pivot(60, 60) + fx.timed(0, 0.4) + ui.tweens([
    { twname: 'start', time: 0.35, from: { scaleX: 1.2, scaleY: 1.2, alpha: 1 }, properties: { scaleX: 0.5, scaleY: 0.5, alpha: 0 } },
  ]),
])
