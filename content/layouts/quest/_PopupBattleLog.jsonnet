local ui = import 'ui.libsonnet';
local theme = ui.theme;

// One line of the battle log, popping up under the enemy's name.
ui.layout([
  ui.group('battleLogGroup', [40, 96], [
    ui.quad('band', [0, 0, theme.width - 80, 44], theme.night, 0.7),
    ui.label('battleLog', [12, 2, theme.width - 104, 40], '', theme.size.small, theme.text),
  ]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'show', time: 0.5, from: { alpha: 0, y: 81 }, properties: { alpha: 1, y: 96, transition: 'easeOutQuart' } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
])
