// The victory: rays behind the banner and a shower of sparks.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.drawing('rays', [90, 270, 460, 460], ui.art.rays(230, 230, 230)) + ui.pivot(230, 230) + fx.timed(0, 3) + ui.tweens([
    { twname: 'start', time: 3, from: { rotation: 0, alpha: 0.8 }, properties: { rotation: 1.2, alpha: 0.8 } },
  ]),
  fx.particle('sparks', [320, 500], 'fountain', theme.accent) + fx.timed(0, 3),
])
