// A member who waits for a slot.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

// As wide as the list but for the room of its scroll bar.
local width = 544 - theme.barRoom, height = 130;

ui.layout([
  ui.row('row', [0, 0, width, height], [
    ui.plate('', [12, 12, 104, 104], 'well'),
    ui.slot('icon', [14, 14, 100, 100]),
    ui.heading('player_name', [134, 16, width - 146, 40], '', theme.size.body, theme.text, 'left'),
    ui.group('lastplay_container', [134, 64], [
      ui.label('', [0, 0, 150, 34], '%friend.info.lastplay', theme.size.caption, theme.muted, 'left'),
      ui.label('lastplay_value', [150, 0, 240, 34], '', theme.size.small, theme.text, 'left'),
    ]),
    ui.group('request_time_container', [134, 64], [ui.label('request_time_value', [0, 0, 240, 34], '', theme.size.small)]),
    ui.imageButton('btn_approve', [width - 80, 30, 64, 64]),
    ui.imageButton('btn_reject', [width - 80, 30, 64, 64]),
    ui.imageButton('btn_request_cancel', [width - 80, 30, 64, 64]),
    ui.group('infoSprite', [0, 0]),
  ]),
])
