local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 580, height = 640;
local buttons = ui.grid([40, height - 124, width - 80, 88], columns=2);
local at(name, values) = { twname: name, time: 0, properties: values };

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%guild.join.title', [
    ui.plate('', [40, 70, 124, 124], 'inset'),
    ui.slot('icon', [42, 72, 120, 120]),
    ui.heading('guild_name', [184, 76, 356, 44], '', theme.size.title, theme.ink, 'left'),
    ui.label('', [184, 126, 120, 30], '%guild.join.leader', theme.size.caption, theme.faded, 'left'),
    ui.heading('master_name', [300, 126, 240, 30], '', theme.size.small, theme.ink, 'left'),
    ui.paragraph('message', [40, 210, width - 80, 100], '', theme.size.body, theme.ink),
    // The caption and the field come and go together; without them the buttons move up into their room.
    ui.group('keywordField', [0, 0], [
      ui.label('', [46, 318, width - 92, 30], '%guild.join.keyword', theme.size.small, theme.faded, 'left'),
      ui.input('passwdInput', [40, 352, width - 80, 84]),
    ]),
    // The answer that joins stands on the right on iOS, and on the left elsewhere.
    ui.button('btn0', buttons[0], '%guild.join.ok', 'primary')
    + ui.tweens([at('ios', { x: buttons[1][0] }), at('android', { x: buttons[0][0] })]),
    ui.button('btn1', buttons[1], '%friendList.back', sound='CANCEL')
    + ui.tweens([at('ios', { x: buttons[0][0] }), at('android', { x: buttons[1][0] })]),
  ]) + ui.tweens(at('def', { scaleX: 1, scaleY: 1, alpha: 1 })),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
