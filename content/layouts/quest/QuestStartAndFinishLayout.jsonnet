local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The banners at the battle's start and end, across the middle of the screen.
local banner(name, text, color) = ui.group(name, [0, 500], [
  ui.quad('band', [0, -70, theme.width, 140], theme.night, 0.75),
  ui.label('text', [0, -60, theme.width, 120], text, theme.size.display, color, bold=true) + ui.outlined(),
]) + ui.hidden + ui.tweens([
  { twname: 'show', time: 0.35, from: { alpha: 0, scaleY: 0.2 }, properties: { alpha: 1, scaleY: 1, transition: 'easeOutBack' } },
  { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
]);

ui.layout([
  banner('questStart', '%quest.notice.start', theme.accent)
  + ui.tweens({ twname: 'show', time: 0.4, delay: 1.2, properties: { alpha: 0 } }),
  banner('questFinish', '%quest.notice.finish', theme.text),
  banner('questClear', '%quest.notice.clear', theme.accent),
  banner('questFailed', '%quest.notice.failed', theme.muted),
  ui.group('enemyAttack', [0, 0]) + ui.hidden,
])
