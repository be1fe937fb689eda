local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// The judgements of an answer in the middle of the screen. Each group comes in on "start" and leaves on its end
// tween ("hide" for the correct one, "finish" for the others), after which the code hides it.
local cx = 320, cy = 560;

local enter = { twname: 'start', time: 0.35, from: { alpha: 0, scaleX: 1.6, scaleY: 1.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } };
local leave(name) = { twname: name, time: 0.25, properties: { alpha: 0, scaleX: 0.9, scaleY: 0.9 } };

local seal(icon, colors) = ui.image('', [-90, -150], art.picture(180, 180, [
  art.glow(90, 90, 90, colors[0], 0.5),
  art.circle(90, 90, 70, colors) + art.stroke('#fff8e6', 5),
  art.icon(icon, 90, 90, 90, '#fff8e6'),
]));
// A broad dark band keeps the word clear over the options and the question beneath it.
local word(text, color) = ui.label('', [-300, 30, 600, 80], text, theme.size.display, color, bold=true) + ui.outlined() + ui.set({ outlineStrength: 12, outlineBlur: 9 });

local group(name, endTween, children) = ui.group(name, [cx, cy], children) + ui.tweens([enter, leave(endTween)]);

ui.layout([
  group('CorrectGroup', 'hide', [
    seal('check-mark', [theme.green, '#2f7d52']),
    word('%quiz.judge.correct', theme.accent),
    ui.group('chain', [110, -150], [
      ui.image('', [0, 0], art.picture(120, 64, art.rect(0, 0, 120, 64, theme.orange, 32))),
      ui.label('chainnum', [8, 0, 50, 64], '2', theme.size.title, '#ffffff', 'right', bold=true) + ui.outlined(),
      ui.label('', [60, 6, 56, 56], '%quiz.judge.chain', theme.size.caption, '#ffffff', 'left'),
    ]),
    ui.group('effectSprite', [-200, 116], [
      ui.plate('', [0, 0, 400, 64], 'panel'),
      ui.image('status', [16, 12], 'statusEffect0@image0'),
      ui.icon('damageup', [16, 10, 44, 44], 'broadsword', theme.red),
      ui.icon('heal', [16, 10, 44, 44], 'health-increase', theme.green),
      ui.label('label', [64, 0, 200, 64], '', theme.size.body, theme.text, 'left', bold=true),
      ui.label('point', [264, 0, 120, 64], '', theme.size.title, theme.accent, 'right', bold=true),
    ]),
  ]),
  group('IncorrectGroup', 'finish', [
    seal('cross-mark', [theme.red, '#8f2f36']),
    word('%quiz.judge.incorrect', theme.text),
  ]),
  group('TimeupGroup', 'finish', [
    seal('stopwatch', [theme.violet, '#3b3180']),
    word('%quiz.judge.timeup', theme.text),
  ]),
  group('CollaboSuccess', 'finish', [
    seal('checked-shield', [theme.brass, '#a8741f']),
    word('%quiz.judge.collabo.success', theme.accent),
    ui.group('playernumSprite', [-100, 116], [
      ui.plate('', [0, 0, 200, 60], 'panel'),
      ui.label('playernum', [12, 0, 70, 60], '0', theme.size.title, theme.accent, 'right', bold=true),
      ui.label('', [88, 0, 100, 60], '%quiz.judge.players', theme.size.body, theme.text, 'left'),
    ]) + ui.tweens([
      { twname: 'set', time: 0.2, properties: { alpha: 1 } },
      { twname: 'hide', time: 0, properties: { alpha: 0 } },
    ]),
  ]),
  group('CollaboFailure', 'finish', [
    seal('cross-mark', [theme.purple, '#5d3180']),
    word('%quiz.judge.collabo.failure', theme.text),
  ]),
])
