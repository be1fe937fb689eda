local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([40, 510, 500, 88], columns=2);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 638, '%takeover.issue.title', [
    ui.medallion('', ui.centered(60, 110, 110, within=580), 'skeleton-key', theme.violet),
    ui.panel('', [40, 194, 500, 164], [
      ui.heading('code', [20, 14, 460, 60], color=theme.accent),
      ui.divider(30, 82, 440),
      ui.heading('password', [20, 90, 460, 60], color=theme.accent),
    ]),
    ui.paragraph('', [40, 378, 500, 112], '%takeover.issue.desc', color=theme.ink),
    ui.button('sendmail', buttons[0], '%takeover.issue.mail', 'primary', icon='envelope'),
    ui.button('close', buttons[1], '%dialog.button.close', sound='CLOSE'),
  ]),
])
