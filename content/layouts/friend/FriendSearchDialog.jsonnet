local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 580, height = 560;
local buttons = ui.grid([40, height - 124, width - 80, 88], columns=2);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%friendSearch.title', [
    ui.label('', [40, 70, width - 80, 30], '%friendSearch.yours', theme.size.small, theme.faded),
    ui.heading('my_friend_id_text', [40, 104, width - 80, 44], '', theme.size.title, theme.ink),
    ui.divider(90, 170, width - 180),
    ui.label('status_text', [40, 196, width - 80, 34], '', theme.size.small, theme.faded),
    ui.input('textInput', [40, 240, width - 80, 84]),
    ui.button('btn_search', buttons[0], '%friendSearch.search', 'primary', icon='search'),
    ui.button('btn_back', buttons[1], '%friendList.back', sound='CANCEL'),
  ]),
])
