// Paralysed: sparks crackle over the one who could not act.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local spark(name, x, y, turn, delay) = ui.drawing(name, [x - 30, y - 30, 60, 60], [
  art.group([art.icon('lightning-helix', 30, 30, 56, theme.gold)], 0, 0, 1, turn),
]) + ui.pivot(30, 30) + fx.timed(delay, delay + 0.5) + ui.tweens(
  { twname: 'start', time: 0.08, from: { alpha: 0 }, properties: { alpha: 1, delay: delay, repeatCount: 5, reverse: true } }
);

fx.effect([
  spark('spark0', -40, -20, -20, 0),
  spark('spark1', 36, -44, 25, 0.1),
  spark('spark2', 4, 20, 0, 0.2),
])
