// A right answer's power gathering on its player: golden sparkles rise and a ring closes in.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-70, -70, 140, 140], [art.circle(70, 70, 60) + art.stroke(theme.accent, 5)]) + ui.pivot(70, 70)
  + fx.timed(0, 0.45) + ui.tweens(
    { twname: 'start', time: 0.45, from: { scaleX: 1.5, scaleY: 1.5, alpha: 0 }, properties: { scaleX: 0.6, scaleY: 0.6, alpha: 1 } }
  ),
  ui.drawing('glint', [-40, -40, 80, 80], [art.sparkle(40, 40, 36, '#fff8e6')]) + ui.pivot(40, 40) + fx.timed(0.35, 0.7)
  + ui.tweens({ twname: 'start', time: 0.35, from: { alpha: 1, scaleX: 0.4, scaleY: 0.4 }, properties: { alpha: 0, scaleX: 1.3, scaleY: 1.3, delay: 0.35 } }),
  fx.particle('motes', [0, 20], 'twinkle', theme.accent) + fx.timed(0, 0.7),
])
