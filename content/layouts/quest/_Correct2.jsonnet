// The stamp on a two-choice button answered right.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.icon('stamp', [-80, -80, 160, 160], 'circle', theme.green) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'play', time: 0.25, from: { alpha: 0, scaleX: 2, scaleY: 2 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'play', time: 0.3, delay: 0.7, properties: { alpha: 0 } },
  ]),
])
