// The tutorial's pointer, grown around its text by the code. It bobs with "down" or "right" and fades.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.image('bg', [0, 0, 300, 52], 'assets-balloon0') + ui.set({ scale9Grid: { x: 25, y: 23, width: 2, height: 2 } }),
    ui.label('text', [35, 4, 230, 44], '%guide.callout', theme.size.small, theme.ink, 'left', bold=true),
  ]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'down', time: 0.5, from: { y: -5 }, properties: { y: 5, transition: 'easeInOutQuad', repeatCount: 0, reverse: true } },
    { twname: 'right', time: 0.5, from: { x: -5 }, properties: { x: 5, transition: 'easeInOutQuad', repeatCount: 0, reverse: true } },
    { twname: 'show', time: 0.2, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.2, properties: { alpha: 0 } },
  ]),
])
