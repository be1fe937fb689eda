local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// One party member's icon in a party quiz: its figure over a plate of its job's colour, its name, the quiz owner's
// mark, its points and the small judge marks. "set" shakes for a wrong answer and springs for a right one.
local width = 150, height = 160;
local jobTints(colors, prop) = ui.tweens([
  { twname: job, time: 0, properties: { [prop]: theme.rgb(colors[job]) } }
  for job in ['brave', 'love', 'logic', 'strange']
]);

local mark(name, icon, colors) = ui.group(name, [width / 2, 60], [
  ui.image('', [-36, -36], art.picture(72, 72, [art.circle(36, 36, 33, colors) + art.stroke('#fff8e6', 4), art.icon(icon, 36, 36, 42, '#fff8e6')])),
]) + ui.tweens([
  { twname: 'start', time: 0.3, from: { scaleY: 0, alpha: 1 }, properties: { scaleY: 1, transition: 'easeOutBack' } },
  { twname: 'finish', time: 0.2, properties: { alpha: 0, scaleX: 0.6, scaleY: 0.6 } },
]);

ui.layout([
  ui.group('set', [width / 2, height / 2], [
    ui.group('', [-width / 2, -height / 2], [
      ui.image('mat_player', [0, 0], art.picture(width, height, art.box(0, 0, width, height, '#ffffff', 16, theme.rim, 2)))
      + jobTints({ brave: '#d94c58', love: '#e566bb', logic: '#4c92d9', strange: '#52cc8f' }, 'color'),
      fx.model('playerIcon', [width / 2, 62]) + ui.set({ scaleX: 0.9, scaleY: 0.9 }),
      ui.image('namemat', [6, height - 44], art.picture(width - 12, 38, art.rect(0, 0, width - 12, 38, theme.night + 'b0', 12))),
      ui.label('name', [10, height - 44, width - 20, 38], '', theme.size.caption, '#ffffff', bold=true)
      + jobTints({ brave: '#ffb2b9', love: '#ffb2e5', logic: '#b3d9ff', strange: '#b2ffd9' }, 'rgb'),
      ui.glow('flash', [0, 0, width, height], theme.accent) + ui.additive + ui.set({ alpha: 0 }) + ui.tweens([
        { twname: 'correct', time: 0.5, from: { alpha: 1, color: theme.rgb('#fff3b0') }, properties: { alpha: 0 } },
        { twname: 'incorrect', time: 0.04, from: { alpha: 0, color: theme.rgb('#ff5050') }, properties: { alpha: 1, repeatCount: 12, reverse: true } },
      ]),
      ui.icon('answerer', [4, 4, 36, 36], 'quill-ink', theme.accent),
      ui.label('point', [width - 64, 4, 60, 40], '0', theme.size.body, '#ffffff', 'right', bold=true) + ui.outlined(),
      ui.group('JudgeSimpleLayout', [0, 0], [
        mark('CorrectGroup', 'check-mark', [theme.green, '#2f7d52']),
        mark('IncorrectGroup', 'cross-mark', [theme.red, '#8f2f36']),
      ]),
    ]),
  ]) + ui.tweens([
    { twname: 'incorrect', time: 0.04, from: { x: width / 2 }, properties: { x: width / 2 + 10, repeatCount: 12, reverse: true } },
    { twname: 'correct', time: 0.7, from: { scaleX: 1.2, scaleY: 1.2 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutElastic' } },
  ]),
])
