// The editor of the player's own comment, over the profile.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 560, height = 430;
local buttons = ui.grid([40, height - 120, width - 80, 88], columns=2);

ui.layout([
  ui.shade('quad', 0.5),
  ui.dialog('dialogSprite', width, height, '%profile.comment.title', [
    ui.label('', [40, 70, width - 80, 30], '%profile.comment.rule', theme.size.caption, theme.faded),
    ui.input('comment', [40, 110, width - 80, 84]),
    ui.complaint('error', [40, 206, width - 80, 60]),
    ui.button('btn0', buttons[0], '%profile.comment.save', 'primary'),
    ui.button('btn1', buttons[1], '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }, { twname: 'hide', std: 'FADE_OUT' }] } }
