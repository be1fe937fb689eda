// A blow of poison over time: green bubbles that rise and burst.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local bubble(name, x, size, delay) = ui.drawing(name, [x - size / 2, -size / 2, size, size], [
  art.circle(size / 2, size / 2, size / 2 - 2, '#7fdc6a80') + art.stroke('#c8ffb0', 2),
]) + ui.pivot(size / 2, size / 2) + fx.timed(delay, delay + 0.6) + ui.tweens(
  { twname: 'start', time: 0.6, from: { alpha: 1, y: 10, scaleX: 0.5, scaleY: 0.5 }, properties: { alpha: 0, y: -60, scaleX: 1.2, scaleY: 1.2, delay: delay } }
);

fx.effect([
  ui.glow('cloud', [-70, -70, 140, 140], theme.green) + ui.pivot(70, 70) + fx.timed(0, 0.5) + ui.tweens(
    { twname: 'start', time: 0.5, from: { alpha: 0.8, scaleX: 0.6, scaleY: 0.6 }, properties: { alpha: 0, scaleX: 1.2, scaleY: 1.2 } }
  ),
  bubble('bubble0', -30, 34, 0),
  bubble('bubble1', 20, 26, 0.1),
  bubble('bubble2', -4, 20, 0.2),
])
