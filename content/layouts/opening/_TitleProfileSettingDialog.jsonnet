local choice = import 'choice.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 580;
local cards = ui.grid([38, 70, width - 76, 254], columns=2);
local gender(name, box, icon, color) =
  ui.group(name, box, choice('btn', [0, 0, box[2], box[3]], icon, color, '%title.button.' + name));

ui.layout([
  ui.dialog('sprite', width, 740, '%openingScene.profile.title', children=[
    gender('man', cards[0], 'swordman', theme.teal),
    gender('woman', cards[1], 'swordwoman', theme.pink),
    ui.heading('', [38, 350, width - 76, 40], '%openingScene.profile.name', theme.size.button, theme.ink),
    ui.label('', [38, 390, width - 76, 32], '%openingScene.profile.hint', theme.size.small, theme.faded),
    ui.input('playerName', ui.centered(434, 380, 80, width), { verticalAlign: 'center' }),
    ui.label('nameNG', [38, 524, width - 76, 34], '%openingScene.profile.short', theme.size.small, theme.ruby[1]),
    ui.divider(110, 582, width - 220),
    ui.button('btn_ok', ui.centered(608, 300, 90, width), '%openingScene.decide', 'primary'),
  ]),
]) { remote: true }
