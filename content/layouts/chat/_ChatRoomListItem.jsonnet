// A reading room: its name, what it is for, and whether the player is in it.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local height = 124;

ui.layout([
  ui.pressable('button', [0, 0, chat.rowWidth, height], skin='card', children=[
    ui.slot('icon', [16, 18, 88, 88]),
    ui.heading('room_name', [120, 14, 300, 44], '', theme.size.body, theme.ink, 'left'),
    ui.paragraph('room_desc', [120, 58, chat.rowWidth - 140, 56], '', theme.size.caption, theme.faded, 'left', 'top'),
    ui.group('joinedSprite', [chat.rowWidth - 132, 14], [
      ui.tag('', [0, 0, 112, 36], '', theme.green),
      ui.heading('joined_text', [0, 0, 112, 36], '%chat.roomList.joined', theme.size.caption, '#ffffff'),
    ]) + ui.untouchable,
  ]),
])
