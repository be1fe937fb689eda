// The stamp on a two-choice button answered wrong.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.icon('stamp', [-80, -80, 160, 160], 'close', theme.ruby[1]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'play', time: 0.25, from: { alpha: 0, scaleX: 2, scaleY: 2 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'play', time: 0.3, delay: 0.7, properties: { alpha: 0 } },
  ]),
])
