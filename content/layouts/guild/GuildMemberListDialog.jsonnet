local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 880;

ui.layout([
  ui.shade(),
  ui.dialog('sprite', width, height, '%guild.member.title', [
    ui.group('infoSprite', [28, 58], [
      ui.plate('', [0, 0, width - 56, 110], 'inset'),
      ui.heading('ability', [20, 8, width - 96, 40], '', theme.size.body, theme.ink, 'left'),
      ui.paragraph('abilityinfo', [20, 48, width - 96, 56], '', theme.size.caption, theme.faded, 'left'),
    ]),
    ui.list('list', [28, 180, width - 56, 586]),
    ui.paragraph('message', ui.centered(400, 500, 100, width), '', theme.size.body, theme.ink),
    ui.button('btn_back', ui.centered(height - 104, 260, 80, width), '%friendList.back', sound='CANCEL'),
  ]),
]) + { layout+: { tweenData: [{ twname: 'show', std: 'FADE_IN', alpha: 1 }] } }
