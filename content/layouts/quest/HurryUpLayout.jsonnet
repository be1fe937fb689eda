local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The hurry-up banner: a streak across the screen, then the plate with the enemies' new damage rate. It passes over
// the enemies, under the log's line and above the question's card, whose genre and countdown stay in sight.
local width = 520, top = 150, height = 160;

ui.layout([
  ui.image('LineEffectSprite', [0, top + height / 2 - 6], art.picture(theme.width, 12, [
    art.rect(0, 0, theme.width, 12, theme.ruby, 6),
  ])) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'appear', time: 0.3, from: { alpha: 0, scaleX: 0 }, properties: { alpha: 1, scaleX: 1, transition: 'easeOutQuart' } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.group('hurryUpGroup', [(theme.width - width) / 2, top], [
    ui.drawing('plate', [0, 0, width, 160], [
      art.box(2, 2, width - 4, 156, theme.ruby, 18, theme.brass, 4),
      art.icon('hourglass', 70, 80, 96, theme.gold),
    ]),
    ui.label('title', [130, 14, width - 150, 56], '%quest.hurryup.title', theme.size.title, theme.text, bold=true)
    + ui.outlined(),
    ui.label('rateCaption', [130, 84, 200, 60], '%quest.hurryup.rate', theme.size.body, theme.text),
    ui.label('damageUpRateText', [330, 74, 170, 76], '', theme.size.display, theme.accent, bold=true) + ui.outlined(),
  ]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'appear', time: 0.4, from: { alpha: 0, x: -120 }, properties: { alpha: 1, x: (theme.width - width) / 2, transition: 'easeOutBack' } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0, x: (theme.width - width) / 2 + 120 } },
  ]),
])
