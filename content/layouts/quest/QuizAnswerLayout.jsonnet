local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The question of a turn under its countdown, and its four options.
local top = 420, optionHeight = 96, optionGap = 14;

local option(n) = ui.group('option' + n, [40, 230 + n * (optionHeight + optionGap)], [
  ui.pressable('option', [0, 0, 560, optionHeight], skin='secondary', sound='SILENT', children=[
    ui.label('optionText', [24, 0, 512, optionHeight - 5], '', theme.size.button, bold=true),
    ui.icon('incorrect', [470, 14, 64, 64], 'close', theme.ruby[1]) + ui.set({ visible: false }),
    ui.icon('answer', [470, 14, 64, 64], 'check-mark', theme.green) + ui.set({ alpha: 0 }),
  ]),
]) + ui.tweens(
  [{ twname: 'chosen' + i, time: 0.3, properties: { alpha: if i == n then 1 else 0.4 } } for i in std.range(0, 3)] + [
    { twname: 'incorrect', time: 0.3, properties: { alpha: 0.4 } },
    { twname: 'correct', time: 0.3, properties: { alpha: 1 } },
  ]
);

ui.layout([
  ui.group('Answer', [0, top], [
    ui.group('QuestionGroup', [20, 0], [
      ui.plate('mat', [0, 0, 600, 210], 'card'),
      ui.image('difficulty', [14, 12], 'quest0@difficulty_0'),
      ui.label('genre', [80, 12, 300, 56], '', theme.size.body, bold=true) + ui.outlined(),
      ui.label('timer', [420, 12, 166, 56], '15.0', theme.size.title, theme.ink, 'right', bold=true),
      ui.gauge('timeGauge', [16, 76, 568, 12], theme.green),
      ui.paragraph('questionText', [20, 96, 560, 104], '', theme.size.body, theme.ink, 'left', 'top'),
    ]) + ui.tweens({ twname: 'chosen', time: 0.3, properties: { alpha: 0.7 } }),
    ui.group('OptionGroup', [0, 0], [option(n) for n in std.range(0, 3)]),
  ]),
])
