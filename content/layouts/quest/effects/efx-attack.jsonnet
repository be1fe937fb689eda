// A plain blow: a bright star of impact and a ring that spreads from it.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-80, -80, 160, 160], [art.circle(80, 80, 62) + art.stroke('#fff3c0', 8)]) + ui.pivot(80, 80)
  + fx.timed(0, 0.3) + ui.tweens(
    { twname: 'start', time: 0.3, from: { scaleX: 0.3, scaleY: 0.3, alpha: 1 }, properties: { scaleX: 1.2, scaleY: 1.2, alpha: 0 } }
  ),
  ui.drawing('star', [-60, -60, 120, 120], [art.star(60, 60, 56, '#fff8e6')]) + ui.pivot(60, 60) + fx.timed(0, 0.25)
  + ui.tweens({ twname: 'start', time: 0.25, from: { scaleX: 0.5, scaleY: 0.5, alpha: 1, rotation: 0 }, properties: { scaleX: 1.1, scaleY: 1.1, alpha: 0, rotation: 0.4 } }),
  fx.particle('sparks', [0, 0], 'burst', theme.accent) + fx.timed(0, 0.45),
])
