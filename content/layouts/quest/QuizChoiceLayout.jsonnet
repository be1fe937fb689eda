local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The four quiz cards of a turn, each with a chance card over it, and the cover that takes their taps. They end above
// the party's panels.
local width = 300, height = 170, top = 460, gap = 14;
local at(n) = [20 + (n % 2) * (width + gap), std.floor(n / 2) * (height + gap)];
local middle = [20 + (width + gap) / 2, (height + gap) / 2];

local moves(n) = ui.tweens([
  { twname: 'supplied', time: 0.5, from: { alpha: 0 }, fromDelta: { x: 160 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutCubic' } },
  { twname: 'removed', time: 0.3, properties: { alpha: 0, scaleX: 0.5, scaleY: 0.5 } },
  { twname: 'chosen', std: 'QUIZ_FLASH' },
  { twname: 'chosenMyself', time: 0.5, properties: { x: middle[0] + width / 2, y: middle[1] + height / 2, transition: 'easeOutCubic' } },
  { twname: 'chosenMyself', time: 0.3, properties: { alpha: 0, scaleX: 2, scaleY: 2, delay: 0.7 } },
]);

// The genre's name, white on a band that the code tints in the genre's colour, as it does the name's outline.
local genre = [
  ui.drawing('genreBand', [92, 20, 180, 44], art.box(0, 0, 180, 44, '#ffffff', 22, '#ffffff', 0)),
  ui.label('genreText', [92, 20, 180, 44], '', theme.size.body, '#ffffff', bold=true) + ui.outlined(),
];

local card(n) = ui.group('choice' + n, at(n), [
  ui.pressable('choice', [0, 0, width, height], skin='card', sound='SILENT', children=[
    ui.image('difficulty', [14, 14], 'quest0@difficulty_0'),
    genre,
    ui.paragraph('question', [16, 80, width - 32, height - 96], '', theme.size.body, theme.ink),
  ]),
]) + ui.pivot(width / 2, height / 2) + moves(n);

local chance(n) = ui.group('choiceSP' + n, at(n), [
  ui.pressable('choice', [0, 0, width, height], skin='card', sound='SILENT', children=[
    ui.glow('light', [0, 0, width, height], theme.brass, 0.8) + ui.tweens({ twname: 'start', time: 0.8, from: { alpha: 0 }, properties: { alpha: 0.8 } }),
    ui.image('difficulty', [14, 14], 'quest0@difficulty_0'),
    genre,
    // The effect's line with its status icons set into it; the card centres it on the line's width.
    ui.group('skillEffectInfo', [16, 64], [
      ui.label('skillInfoText', [0, 0, width - 32, 52], '', theme.size.small, theme.ink, 'left'),
      ui.image('statusEffectImage0', [0, 6], 'statusEffect0@image0') + ui.set({ scaleX: 0.8, scaleY: 0.8 }),
    ]),
    ui.label('givePlayerName', [16, height - 48, width - 32, 36], '', theme.size.small, theme.ink, 'right'),
  ]),
]) + ui.pivot(width / 2, height / 2) + moves(n);

ui.layout([
  ui.group('QuizChoiceGroup', [0, top], [card(n) for n in std.range(0, 3)] + [chance(n) for n in std.range(0, 3)]),
  // The cover's own alpha is what it dims by: the choice fades the group between none and whole.
  ui.group('unTouchable', [0, top - 10], [ui.quad('cover', [0, 0, theme.width, 2 * (height + gap) + 10], theme.night, 0.6)]),
])
