local profile = import 'profile.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = profile.width;

profile.dialog(820, [
  profile.bond(40, 478),
  profile.stat('playnum', [190, 472, 150], '%friend.info.plays'),
  profile.stat('lastplay_value', [350, 472, 210], '%friend.info.lastplay'),
  ui.plate('', [32, 546, width - 64, 130], 'inset'),
  ui.heading('ability', [48, 552, width - 96, 40], '', theme.size.body, theme.ink, 'left'),
  ui.paragraph('abilityinfo', [48, 592, width - 96, 80], '', theme.size.caption, theme.faded, 'left'),
  ui.button('btn_remove', ui.centered(700, 300, 88, width), '%profile.remove', 'danger'),
  profile.talk,
])
