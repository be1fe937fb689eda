local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

// The banner of a new rank: rays behind a title that then rises to make room for the dialog. "quad" takes the tap that
// closes the screen.
ui.layout([
  ui.quad('quad', ui.everywhere, theme.night, 0.8) + ui.tweens({ twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 0.8 } }),
  ui.group('titleSprite', [0, 420], [
    // Sixteen rays repeat every quarter turn.
    ui.group('', [320, 20], ui.quarterTurns(0, 0, 300, [art.rays(0, 0, 300, theme.accent, 16), art.glow(0, 0, 280, theme.orange)])),
    ui.heading('', [0, -20, 640, 90], '%rankup.title', theme.size.display, theme.accent) + ui.outlined(),
  ]) + ui.tweens([
    { twname: 'show', time: 0.5, from: { alpha: 0, scaleX: 0.3, scaleY: 0.3 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'shift', time: 0.4, properties: { y: 130, alpha: 0.9, transition: 'easeInOutCubic' } },
  ]),
])
