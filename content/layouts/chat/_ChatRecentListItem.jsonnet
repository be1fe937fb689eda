// A recent conversation: who, when and what was said last.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local height = 112;

ui.layout([
  ui.pressable('btn_chat', [0, 0, chat.rowWidth, height], skin='card', sound='PUSH', children=[
    ui.plate('', [12, 12, 88, 88], 'inset'),
    ui.slot('icon', [14, 14, 84, 84]),
    ui.heading('name', [112, 12, 320, 44], '', theme.size.body, theme.ink, 'left'),
    ui.label('time', [chat.rowWidth - 112, 12, 92, 44], '', theme.size.caption, theme.faded, 'right'),
    ui.label('log', [112, 58, chat.rowWidth - 180, 36], '', theme.size.caption, theme.faded, 'left'),
    ui.group('notice', [chat.rowWidth - 62, 56], [
      ui.image('', [0, 0], ui.art.picture(44, 44, ui.art.circle(22, 22, 22, theme.red))),
      ui.heading('num', [0, 0, 44, 44], '0', theme.size.caption, '#ffffff'),
    ]) + ui.untouchable,
  ]),
])
