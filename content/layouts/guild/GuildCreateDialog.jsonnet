local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local width = 580, height = 860;
local buttons = ui.grid([40, height - 124, width - 80, 88], columns=2);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%guildCreate.title', [
    ui.field('nameInput', [40, 70, width - 80], '%guildCreate.name'),
    ui.field('commentInput', [40, 200, width - 80], '%guildCreate.comment'),
    ui.field('passInput', [40, 330, width - 80], '%guildCreate.keyword'),
    ui.pressable('check', [40, 470, width - 80, 76], skin='inset', children=[
      ui.drawing('', [16, 14, 48, 48], art.box(0, 0, 48, 48, '#ffffff', 10, theme.faded, 3)),
      ui.icon('checkImg', [20, 18, 40, 40], 'check', theme.green),
      ui.label('', [80, 0, width - 180, 72], '%guildCreate.upload', theme.size.small, theme.ink, 'left'),
    ]),
    ui.paragraph('', [40, 560, width - 80, 150], '%guildCreate.rules', theme.size.caption, theme.faded, 'left'),
    ui.button('create', buttons[0], '%guildCreate.create', 'primary'),
    ui.button('btn_back', buttons[1], '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
