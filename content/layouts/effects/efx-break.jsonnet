// A collected letter in flight from its collector's panel to its place in the quiz: a spark in the panel's colour.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local places = [theme.accent, '#66b3ff', '#ff8080', '#80e0a0'];

ui.layout([
  ui.glow('spark', [-36, -36, 72, 72], theme.text) + ui.tweens([
    { twname: 'color_p' + p, time: 0, properties: { rgb: theme.rgb(places[p]) } }
    for p in std.range(0, 3)
  ] + [
    { twname: 'start', time: 0.2, from: { scaleX: 0.2, scaleY: 0.2, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1 } },
    { twname: 'finish', time: 0.3, properties: { scaleX: 2, scaleY: 2, alpha: 0 } },
  ]),
])
