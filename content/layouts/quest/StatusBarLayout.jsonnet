local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// The bar at the foot of the battle: battle items and stamps on the left, the skill button on the right, and the exit
// in the top corner. The field over everything folds the pop-outs when it is touched.
local top = 1040, height = 96;

// In from `dy` lower to its place `y`, and back out; stated whole, so that each pass ends where it should.
local slideIn(y, dy) = ui.tweens([
  { twname: 'appear', time: 0.5, from: { alpha: 0, y: y + dy }, properties: { alpha: 1, y: y, transition: 'easeOutQuart' } },
  { twname: 'disappear', time: 0.3, properties: { alpha: 0, y: y + dy, transition: 'easeOutQuart' } },
]);

local stamps = ui.group('StampListGroup', [120, top - 100], [
  ui.plate('', [0, 0, 5 * 84 + 12, 96], 'panel'),
] + [
  ui.pressable('button' + i, [6 + i * 84, 8, 80, 80], sound='SILENT', children=[
    ui.image('', [4, 2], 'stamp0@' + i + '_0') + ui.set({ scaleX: 0.6, scaleY: 0.6 }),
  ])
  for i in std.range(0, 4)
]) + ui.tweens([
  { twname: 'show', time: 0.3, from: { alpha: 0, x: 220 }, properties: { alpha: 1, x: 120 } },
  { twname: 'hide', time: 0.3, properties: { alpha: 0, x: 220 } },
]);

local itemButton = ui.group('itemListGroup', [24, top + 8], [
  ui.pressable('itemListButton', [0, 0, 80, 80], sound='PUSH', children=[
    ui.icon('', [12, 10, 56, 56], 'heart-bottle', theme.gold),
    ui.element('sorv.display.GeneralGauge', 'gauge', { x: 4, y: 4, horizontal: false, alpha: 0.5 }, [
      ui.texture(art.picture(72, 72, art.rect(0, 0, 72, 72, theme.night, 14))),
      1,
    ]),
    ui.glow('flash', [0, 0, 80, 80], theme.accent) + ui.additive + ui.set({ alpha: 0 }) + ui.tweens(
      { twname: 'show', time: 0.5, from: { alpha: 1, scaleX: 1, scaleY: 1 }, properties: { alpha: 0, scaleX: 1.5, scaleY: 1.5 } }
    ),
  ]),
]) + slideIn(top + 8, 84);

// The skill button: the charged skills over those held, the skill point, and one of its four labels.
local label(name, text, color) = ui.label(name, [12, 50, 176, 30], text, theme.size.caption, color, bold=true) + ui.hidden;
local skillButton = ui.group('SkillButtonGroup', [400, top + 4], [
  ui.group('skillButton', [0, 0], [
    ui.pressable('button', [0, 0, 216, 88], skin='primary', sound='SILENT', children=[
      ui.glow('chanceLight', [0, 0, 216, 88], theme.accent) + ui.set({ alpha: 0 }),
    ]),
    ui.group('bookMarkGroup', [12, 6], [
      ui.icon('', [0, 2, 36, 36], 'spell-book', theme.ink),
      ui.label('number', [40, 0, 36, 40], '0', theme.size.body, theme.ink, 'right', bold=true),
      ui.label('', [76, 0, 16, 40], '/', theme.size.body, theme.ink, bold=true),
      ui.label('denom', [92, 0, 36, 40], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('skillPointGroup', [176, 24], [
      ui.label('skillpoint', [-40, -18, 60, 36], '0', theme.size.body, theme.ink, 'right', bold=true),
    ]) + ui.tweens({ twname: 'pop', time: 0.15, from: { scaleX: 1.3, scaleY: 1.3 }, properties: { scaleX: 1, scaleY: 1 } }),
    ui.group('skillDisabledGroup', [12, 6], [
      ui.icon('', [0, 2, 36, 36], 'hourglass', theme.ink),
      ui.label('coolDownTime', [40, 0, 60, 40], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    label('skilllist', '%quest.skill.button.list', theme.ink),
    label('skillchance', '%quest.skill.button.chance', theme.ruby[1]),
    label('listClose', '%quest.skill.button.close', theme.ink),
  ]) + ui.tweens([
    { twname: 'skillList', time: 0.1, properties: { scaleX: 1, scaleY: 1 } },
    { twname: 'skillChance', time: 0.3, properties: { scaleX: 1.04, scaleY: 1.04, repeatCount: 0, reverse: true } },
  ]),
]) + slideIn(top + 4, 95);

ui.layout([
  // It only catches taps, so it draws nothing: a transparent object is left out of every frame.
  ui.slot('touchableField', ui.everywhere) + ui.set({ alpha: 0 }),
  ui.quad('statusBG', [-theme.margin, top, theme.width + 2 * theme.margin, height], theme.night, 0.85) + ui.untouchable + ui.tweens([
    { twname: 'mode0', time: 0.3, properties: { alpha: 0 } },
    { twname: 'def', time: 0.3, properties: { alpha: 0.85 } },
  ]),
  ui.group('StatusBarGroup', [0, 0], [
    itemButton,
    ui.pressable('stampButton', [120, top + 8, 80, 80], sound='PUSH', children=[ui.icon('', [12, 12, 56, 56], 'chat-bubble', theme.gold)]),
    stamps,
  ]),
  skillButton,
  ui.iconButton('btn_exit', [16, 16, 72, 72], 'exit-door', sound='SILENT'),
])
