// Claws: three raking marks drawn one after another from upper right to lower left.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local claw(i) = ui.drawing('claw' + i, [-70 + i * 28, -80, 60, 160], [
  art.path('M52 4Q40 80 8 156Q30 84 44 6Z', '#fff3f0') + art.stroke(theme.red, 3),
]) + ui.pivot(30, 80) + fx.timed(i * 0.05, i * 0.05 + 0.35) + ui.tweens([
  { twname: 'start', time: 0.1, from: { alpha: 0, scaleY: 0.2 }, properties: { alpha: 1, scaleY: 1, delay: i * 0.05, transition: 'easeOutQuad' } },
  { twname: 'start', time: 0.2, properties: { alpha: 0, delay: i * 0.05 + 0.15 } },
]);

fx.effect([claw(i) for i in [0, 1, 2]] + [fx.particle('sparks', [0, 0], 'burst', theme.red) + fx.timed(0.05, 0.45)])
