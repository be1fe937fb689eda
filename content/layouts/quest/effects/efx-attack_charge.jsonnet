// A right answer's power flies from the middle of the screen into its player: a golden orb that leaves sparks behind.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  fx.particle('tail', [0, 0], 'trail', theme.accent, 'parent') + fx.timed(0, 0.7),
  ui.glow('halo', [-48, -48, 96, 96], theme.accent) + ui.pivot(48, 48) + fx.timed(0, 0.55) + ui.tweens([
    { twname: 'start', time: 0.15, from: { scaleX: 0.3, scaleY: 0.3, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } },
    { twname: 'start', time: 0.1, properties: { alpha: 0, delay: 0.45 } },
  ]),
  ui.drawing('orb', [-22, -22, 44, 44], [art.sparkle(22, 22, 20, '#fff8e6')]) + ui.pivot(22, 22) + fx.timed(0, 0.55)
  + ui.tweens([
    { twname: 'start', time: 0.5, from: { rotation: 0 }, properties: { rotation: 3.1415927 } },
    { twname: 'start', time: 0.1, properties: { alpha: 0, delay: 0.45 } },
  ]),
])
