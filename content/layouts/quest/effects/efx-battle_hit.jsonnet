// A blow landing: a flash ring and a burst of sparks.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-90, -90, 180, 180], [ui.art.circle(90, 90, 70, 'none') + ui.art.stroke('#fff3c0', 10)])
  + ui.pivot(90, 90) + fx.timed(0, 0.35) + ui.tweens([
    { twname: 'start', time: 0.3, from: { scaleX: 0.3, scaleY: 0.3, alpha: 1 }, properties: { scaleX: 1.2, scaleY: 1.2, alpha: 0 } },
  ]),
  fx.particle('sparks', [0, 0], 'burst', theme.orange) + fx.timed(0, 0.5),
])
