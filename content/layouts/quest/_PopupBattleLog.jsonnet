local ui = import 'ui.libsonnet';
local theme = ui.theme;

// One line of the battle log, popping up under the front enemy's block. It comes in from 15 points higher, so it
// rests low enough that even then it starts below the front enemy's bars and the tip of its target arrow, and it is
// thin enough to end above the side enemies' names when the enemies have moved up for the question.
local top = 108, height = 36;

ui.layout([
  ui.group('battleLogGroup', [40, top], [
    ui.quad('band', [0, 0, theme.width - 80, height], theme.night, 0.7),
    ui.label('battleLog', [12, 0, theme.width - 104, height], '', theme.size.small, theme.text),
  ]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'show', time: 0.5, from: { alpha: 0, y: top - 15 }, properties: { alpha: 1, y: top, transition: 'easeOutQuart' } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
])
