// A conversation of the address list: who, a word about them, and what the button beside does.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local height = 112, command = 128;

ui.layout([
  ui.pressable('btn_chat', [0, 0, chat.rowWidth - command - 12, height], skin='card', sound='PUSH', children=[
    ui.plate('', [12, 12, 88, 88], 'inset'),
    ui.slot('icon', [14, 14, 84, 84]),
    ui.heading('name', [112, 12, 300, 44], '', theme.size.body, theme.ink, 'left'),
    ui.label('comment', [112, 58, 300, 36], '', theme.size.caption, theme.faded, 'left'),
  ]),
  ui.pressable('btn', [chat.rowWidth - command, 0, command, height], [
    ui.slot('icon', [command / 2 - 22, 10, 44, 44]),
    ui.label('txt', [6, 60, command - 12, 36], '', theme.size.small),
  ]),
  ui.group('notice', [chat.rowWidth - command - 40, 6], [
    ui.image('', [0, 0], ui.art.picture(44, 44, ui.art.circle(22, 22, 22, theme.red))),
    ui.heading('num', [0, 0, 44, 44], '0', theme.size.caption, '#ffffff'),
  ]) + ui.untouchable,
])
