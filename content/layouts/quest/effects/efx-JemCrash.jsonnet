// A jewel breaking: a flash ring in the jewel's colour and a burst of sparks. "color_p" and the colour number tints it.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local colours = ['#ff6b6b', '#ffb347', '#ffe066', '#6be08f', '#5ec8ff', '#b88cff'];

fx.effect([
  ui.drawing('ring', [-90, -90, 180, 180], [ui.art.circle(90, 90, 70, 'none') + ui.art.stroke('#ffffff', 10)])
  + ui.pivot(90, 90) + fx.timed(0, 0.4) + ui.tweens([
    { twname: 'start', time: 0.35, from: { scaleX: 0.3, scaleY: 0.3, alpha: 1 }, properties: { scaleX: 1.3, scaleY: 1.3, alpha: 0 } },
  ] + [
    { twname: 'color_p' + c, time: 0, properties: { rgb: theme.rgb(colours[c]) } }
    for c in std.range(0, 5)
  ]),
  fx.particle('sparks', [0, 0], 'burst', theme.text) + fx.timed(0, 0.5),
])
