// Asks before a draw, with what the player holds of the pay item before and after it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 560, height = 520;
local buttons = ui.grid([40, height - 130, width - 80, 88], columns=2);
local platformTweens = ui.tweens([{ twname: 'ios', time: 0.01, properties: {} }, { twname: 'android', time: 0.01, properties: {} }]);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%gacha.title.confirm', [
    ui.paragraph('desc', [40, 70, width - 80, 90], '', theme.size.body, theme.ink),
    ui.label('', [40, 180, 220, 36], '%gacha.confirm.before', theme.size.small, theme.faded),
    ui.label('', [300, 180, 220, 36], '%gacha.confirm.after', theme.size.small, theme.faded),
    ui.image('icon', [60, 228], 'gacha0@many'),
    ui.label('before', [116, 224, 150, 60], '0', theme.size.title, theme.ink, 'left', bold=true),
    ui.icon('', [250, 232, 48, 48], 'next', theme.faded),
    ui.label('after', [320, 224, 200, 60], '0', theme.size.title, theme.ink, 'left', bold=true),
    ui.button('btn_start', buttons[0], '%gacha.confirm.start', 'primary') + platformTweens,
    ui.button('btn_close', buttons[1], '%dialog.button.cancel', sound='CANCEL') + platformTweens,
  ]),
])
