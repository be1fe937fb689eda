// A right two-choice answer on its way from the answerer's icon to the light ring: a bright spark with a trail.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('spark', [-40, -40, 80, 80], theme.accent) + ui.additive + ui.pivot(40, 40) + fx.timed(0, 0.6) + ui.tweens([
    { twname: 'start', time: 0.45, from: { scaleX: 0.4, scaleY: 0.4, alpha: 1 }, properties: { scaleX: 1.1, scaleY: 1.1 } },
  ]),
  fx.particle('trail', [0, 0], 'motes', theme.accent, 'parent') + fx.timed(0, 0.6),
])
