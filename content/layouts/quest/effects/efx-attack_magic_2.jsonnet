// A greater spell: stars fall together on the target and flare.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local star(i, x, y) = ui.drawing('star' + i, [x - 24, y - 24, 48, 48], [art.sparkle(24, 24, 22, '#fff8e6')]) + ui.pivot(24, 24)
  + fx.timed(i * 0.06, i * 0.06 + 0.3) + ui.tweens(
    { twname: 'start', time: 0.3, from: { x: x * 2.5, y: y * 2.5, alpha: 0 }, properties: { x: x, y: y, alpha: 1, delay: i * 0.06, transition: 'easeInQuad' } }
  );

fx.effect([star(0, -30, -20), star(1, 30, -30), star(2, 0, 28), star(3, -34, 22), star(4, 36, 14)] + [
  ui.drawing('rays', [-100, -100, 200, 200], [art.rays(100, 100, 96, theme.accent, 10)]) + ui.pivot(100, 100)
  + fx.timed(0.3, 0.65) + ui.tweens(
    { twname: 'start', time: 0.35, from: { alpha: 1, scaleX: 0.3, scaleY: 0.3 }, properties: { alpha: 0, scaleX: 1.2, scaleY: 1.2, delay: 0.3 } }
  ),
  fx.particle('sparks', [0, 0], 'burst', theme.accent) + fx.timed(0.3, 0.65),
])
