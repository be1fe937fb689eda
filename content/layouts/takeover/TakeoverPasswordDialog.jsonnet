local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([40, 590, 500, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 718, '%takeover.password.title', [
    ui.medallion('', ui.centered(60, 110, 110, within=580), 'padlock', theme.violet),
    ui.paragraph('caution', [40, 184, 500, 76], color=theme.ink),
    ui.field('passInput', [40, 280, 500], '%takeover.password'),
    ui.field('repassInput', [40, 406, 500], '%takeover.password.again'),
    ui.complaint('error', [40, 532, 500, 40]),
    ui.button('create', buttons[0], '%takeover.password.create', 'primary'),
    ui.button('btn_back', buttons[1], '%takeover.back', sound='CANCEL'),
  ]),
])
