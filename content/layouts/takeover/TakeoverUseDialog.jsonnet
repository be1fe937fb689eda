local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([40, 590, 500, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 718, '%takeover.use.title', [
    ui.medallion('', ui.centered(60, 110, 110, within=580), 'skeleton-key', theme.violet),
    ui.paragraph('', [40, 184, 500, 76], '%takeover.use.desc', color=theme.ink),
    ui.field('codeInput', [40, 280, 500], '%takeover.code'),
    ui.field('passInput', [40, 406, 500], '%takeover.password'),
    ui.complaint('error', [40, 532, 500, 40]) + ui.hidden,
    ui.button('ok', buttons[0], '%takeover.use.ok', 'primary'),
    ui.button('btn_back', buttons[1], '%takeover.back', sound='CANCEL'),
  ]),
])
