// The backdrop of a skill's damage number: a dark pool with golden rays that holds while the number shows.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

fx.effect([
  ui.drawing('rays', [-120, -120, 240, 240], [art.rays(120, 120, 118, theme.accent, 14)]) + ui.pivot(120, 120)
  + fx.timed(0, 1.2) + ui.tweens([
    { twname: 'start', time: 1.2, from: { rotation: 0 }, properties: { rotation: 0.5 } },
    { twname: 'start', time: 0.2, from: { alpha: 0, scaleX: 0.4, scaleY: 0.4 }, properties: { alpha: 0.9, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'start', time: 0.3, properties: { alpha: 0, delay: 0.9 } },
  ]),
  // A dark pool deep enough for the number's rise.
  ui.drawing('mat', [-110, -110, 220, 220], [art.glow(110, 110, 108, theme.night)]) + ui.pivot(110, 110) + fx.timed(0, 1.2) + ui.tweens([
    { twname: 'start', time: 0.15, from: { alpha: 0, scaleX: 0.3, scaleY: 0.3 }, properties: { alpha: 0.9, scaleX: 1, scaleY: 1, transition: 'easeOutQuad' } },
    { twname: 'start', time: 0.3, properties: { alpha: 0, delay: 0.9 } },
  ]),
])
