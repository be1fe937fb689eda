local ui = import 'ui.libsonnet';
local theme = ui.theme;

// A character's reaction to a wrong answer: its picture and a typed line in a bubble.
ui.layout([
  ui.group('chara', [0, 640], [
    ui.slot('chara', [16, 0, 160, 160]),
    ui.group('sprite', [180, 20], [
      ui.plate('', [0, 0, 430, 128], 'card'),
      ui.label('text', [20, 8, 390, 112], '', theme.size.small, theme.ink, 'left', lines=true) + ui.as('sorv.text.TypingTextField'),
    ]),
  ]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'answerShow', time: 0.3, from: { alpha: 0, x: -30 }, properties: { alpha: 1, x: 0, transition: 'easeOutQuart' } },
    { twname: 'answerHide', time: 0.3, properties: { alpha: 0 } },
  ]),
])
