local ui = import 'ui.libsonnet';
local reward = import 'reward.libsonnet';

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 600, 400, '%mission.reward.title', [
    reward.slots(600, 70),
    ui.label('', [30, 290, 540, 60], '%mission.reward.touch', ui.theme.size.caption, ui.theme.faded),
  ]),
])
