// A blank filled with the right letter: a green ring opening over it and a burst of sparks.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-60, -60, 120, 120], [ui.art.circle(60, 60, 48, 'none') + ui.art.stroke(theme.green, 8)])
  + ui.pivot(60, 60) + fx.timed(0, 0.4) + ui.tweens([
    { twname: 'start', time: 0.35, from: { scaleX: 0.4, scaleY: 0.4, alpha: 1 }, properties: { scaleX: 1.3, scaleY: 1.3, alpha: 0 } },
  ]),
  fx.particle('sparks', [0, 0], 'burst', theme.accent) + fx.timed(0, 0.5),
])
