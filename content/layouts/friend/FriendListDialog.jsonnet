local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 900;
local tabs = ui.grid([24, 60, width - 48, 72], columns=3, gap=10);
local tab(n, box, text) = ui.group('btn_tab' + n, [box[0], box[1]], [
  ui.toggle('toggle_btn', [0, 0, box[2], box[3]]),
  ui.heading('', [0, 0, box[2], box[3]], text, theme.size.small) + ui.untouchable,
]);

ui.layout([
  ui.shade(),
  ui.dialog('sprite', width, height, '', [
    ui.group('tabGroup', [0, 0], [tab(n, tabs[n], ['%friendList.tab.recommend', '%friendList.tab.name', '%friendList.tab.id'][n]) for n in [0, 1, 2]]),
    ui.list('list', [28, 146, width - 56, 640]),
    ui.button('btn_back', ui.centered(height - 104, 260, 80, width), '%friendList.back', sound='CANCEL'),
  ]),
  ui.paragraph('message', ui.centered(500, 500, 120), '', theme.size.body, theme.ink) + ui.hidden,
  ui.group('infoSprite', [0, 0], [
    ui.label('ability', [0, 0, 10, 10]) + ui.hidden,
    ui.label('abilityinfo', [0, 0, 10, 10]) + ui.hidden,
  ]) + ui.hidden,
])
