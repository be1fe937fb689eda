// What a story hands out, shown over the talk until the player takes it.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

ui.layout([
  ui.shade('shade', 0.75) + ui.touchable,
  ui.dialog('dialogSprite', 500, 470, '%talk.reward.title', [
    ui.glow('', [150, 64, 200, 200], theme.gold[1], 0.8),
    ui.group('item', [190, 104]),
    ui.heading('name', [30, 250, 440, 48], '', theme.size.title, theme.ink),
    ui.label('', [30, 298, 440, 40], '%talk.reward.message', theme.size.small, theme.faded),
    ui.button('ok', ui.centered(360, 280, 88, 500), '%talk.reward.ok', 'primary'),
  ]),
])
