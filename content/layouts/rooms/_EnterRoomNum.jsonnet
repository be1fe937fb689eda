local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([40, 426, 500, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 554, '%enterRoom.guest.title', [
    ui.medallion('', ui.centered(60, 110, 110, within=580), 'three-friends', theme.teal),
    ui.paragraph('', [40, 184, 500, 76], '%enterRoom.guest.desc', color=theme.ink),
    ui.field('number', [40, 280, 500], '%enterRoom.number'),
    ui.button('btn0', buttons[0], '%enterRoom.join', 'primary'),
    ui.button('btn1', buttons[1], '%dialog.button.cancel', sound='CANCEL'),
  ]),
])
