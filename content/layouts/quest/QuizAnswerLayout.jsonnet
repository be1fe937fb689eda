local ui = import 'ui.libsonnet';
local art = import 'art.libsonnet';
local theme = ui.theme;

// The question of a turn under its countdown, and its four options in two rows between it and the party's panels.
local top = 380, questionHeight = 200, optionWidth = 293, optionHeight = 96, gap = 14;

local option(n) = ui.group('option' + n, [20 + (n % 2) * (optionWidth + gap), questionHeight + gap + std.floor(n / 2) * (optionHeight + gap)], [
  ui.pressable('option', [0, 0, optionWidth, optionHeight], skin='secondary', sound='SILENT', children=[
    ui.label('optionText', [16, 0, optionWidth - 32, optionHeight - 5], '', theme.size.button, bold=true),
    ui.icon('incorrect', [optionWidth - 58, 24, 48, 48], 'close', theme.ruby[1]) + ui.set({ alpha: 0 }),
    ui.icon('answer', [optionWidth - 58, 24, 48, 48], 'check-mark', theme.green) + ui.set({ alpha: 0 }),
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
      ui.plate('mat', [0, 0, 600, questionHeight], 'card'),
      // The share of players who answer the question right, or "？" for the hardest; the code writes it.
      ui.drawing('', [14, 12, 60, 56], art.box(0, 0, 60, 56, theme.violet, 10, theme.rim, 2)),
      ui.label('difficulty', [14, 12, 60, 56], '', theme.size.body, theme.accent, bold=true),
      // White on a band that the code tints in the genre's colour, as it does the name's outline.
      ui.drawing('genreBand', [84, 18, 220, 44], art.box(0, 0, 220, 44, '#ffffff', 22, '#ffffff', 0)),
      ui.label('genre', [84, 18, 220, 44], '', theme.size.body, '#ffffff', bold=true) + ui.outlined(),
      ui.label('timer', [420, 12, 166, 56], '15.0', theme.size.title, theme.ink, 'right', bold=true),
      // The code shrinks the bar by its scale, so it is a plain picture over its track.
      ui.drawing('', [16, 76, 568, 12], art.box(0, 0, 568, 12, theme.night, 6, theme.rim + '40', 1)),
      ui.drawing('timeGauge', [18, 78, 564, 8], art.rect(0, 0, 564, 8, theme.lit(theme.green), 4)),
      ui.paragraph('questionText', [20, 96, 560, questionHeight - 102], '', theme.size.body, theme.ink, 'left', 'top') + ui.as('sorv.text.TypingTextField'),
    ]) + ui.tweens({ twname: 'chosen', time: 0.3, properties: { alpha: 0.7 } }),
    ui.group('OptionGroup', [0, 0], [option(n) for n in std.range(0, 3)]),
  ]),
])
