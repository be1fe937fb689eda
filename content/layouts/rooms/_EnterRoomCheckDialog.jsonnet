// A party before the player joins it: its area, leader, play style and members.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local buttons = ui.grid([40, 420, 500, 88], columns=2);
local looks = ui.tweens([{ twname: 'ios', time: 0.01, properties: { alpha: 1 } }, { twname: 'android', time: 0.01, properties: { alpha: 1 } }]);

local slot(i) = ui.group('player' + i, [24 + i * 124, 100], [
  ui.plate('', [0, 0, 112, 112], 'well'),
  ui.slot('book', [4, 4, 104, 104]),
  ui.label('level', [0, 82, 108, 30], '', theme.size.caption, theme.accent, 'right') + ui.outlined(),
]);
local card(name, story) = ui.group(name, [20, 90], [
  ui.slot('empty', [0, 0, 540, 240]) + ui.hidden,
  ui.pressable('mat', [0, 0, 540, 240], skin='panel', children=[
    ui.label('name', [24, 14, 300, 40], '', theme.size.small, theme.text, 'left'),
    ui.slot('playStyle', [370, 12, 150, 64]),
    if story then [
      ui.label('storyNum', [24, 52, 200, 36], '', theme.size.caption, theme.accent, 'left'),
      ui.label('storyTitle', [200, 52, 170, 36], '', theme.size.caption, theme.muted, 'left'),
    ],
    [slot(i) for i in std.range(0, 3)],
  ]) + ui.untouchable,
]);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 540, '%enterRoom.check.title', [
    card('party', false),
    card('partyStory', true),
    ui.label('area', [40, 344, 500, 48], '', theme.size.body, theme.ink),
    ui.button('btn0', buttons[0], '%enterRoom.join', 'primary') + looks,
    ui.button('btn1', buttons[1], '%dialog.button.cancel', sound='CANCEL') + looks,
  ]),
])
