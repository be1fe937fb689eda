// A shock: a bolt strikes and a jagged ring crackles out from it.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-90, -90, 180, 180], [art.circle(90, 90, 70) + art.stroke(theme.accent, 6)]) + ui.pivot(90, 90)
  + fx.timed(0, 0.35) + ui.tweens(
    { twname: 'start', time: 0.35, from: { scaleX: 0.4, scaleY: 0.4, alpha: 1 }, properties: { scaleX: 1.3, scaleY: 1.3, alpha: 0 } }
  ),
  ui.drawing('bolt', [-40, -70, 80, 140], [art.icon('lightning-helix', 40, 70, 130, '#fff8c8')]) + ui.pivot(40, 70)
  + fx.timed(0, 0.4) + ui.tweens(
    { twname: 'start', time: 0.06, from: { alpha: 0 }, properties: { alpha: 1, repeatCount: 5, reverse: true } }
  ),
  fx.particle('sparks', [0, 0], 'burst', theme.accent) + fx.timed(0, 0.4),
])
