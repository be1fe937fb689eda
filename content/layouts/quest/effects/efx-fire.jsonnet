// The aura round a player who readies a skill: a warm glow that breathes until the skill fires.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.glow('aura', [-80, -80, 160, 160], theme.orange) + ui.pivot(80, 80) + ui.additive + fx.timed(0, 1.2, true) + ui.tweens([
    { twname: 'start', time: 0.6, from: { alpha: 0.4, scaleX: 0.9, scaleY: 0.9 }, properties: { alpha: 0.9, scaleX: 1.1, scaleY: 1.1, repeatCount: 2, reverse: true } },
  ]),
])
