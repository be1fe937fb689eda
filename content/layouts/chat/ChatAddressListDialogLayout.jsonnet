// The chat's first screen: its conversations, the recent chats and the players met lately, on three pages.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local tabs = ui.grid([24, 124, 592, 72], columns=3, gap=12);
local tab(name, box, text) = ui.group('', [box[0], box[1]], [
  ui.toggle(name, [0, 0, box[2], box[3]]),
  ui.heading('', [0, 0, box[2], box[3]], text, theme.size.body) + ui.untouchable,
]);

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.background() + ui.fades(),
    ui.group('titleSprite', [0, 0], [
      ui.plate('', [-theme.margin, 0, ui.everywhere[2], 104], 'bar'),
      ui.divider(0, 104, theme.width),
      ui.heading('title', [110, 20, 420, 64], '%chat.addressList.title'),
    ]) + ui.fades(),
    ui.closeButton('btn_close', 580, 52) + ui.fades(),
    ui.group('tabSprite', [0, 0], [
      tab('btn_address', tabs[0], '%chat.tab.address'),
      tab('btn_recent', tabs[1], '%chat.tab.recent'),
      tab('btn_recentMet', tabs[2], '%chat.tab.recentMet'),
    ]) + ui.fades(),
    // As wide as a page, with its rows in the middle of the screen and room at their right for the scroll bar.
    ui.list('list', [(theme.width - chat.pageWidth) / 2, 212, chat.pageWidth, 900])
    + ui.fades() + chat.aside('hide1', 'show1', 30) + chat.aside('hide2', 'show2', -30),
  ]),
])
