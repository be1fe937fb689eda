// Finding a party: by its room number or a player's id, or among the parties of players met, friends and the guild.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local tabs = ui.grid([40, 216, 500, 76], columns=3, gap=12);
local tab(name, box, text) = ui.group(name, [box[0], box[1]], [
  ui.tab('toggle_btn', [0, 0, box[2], box[3]], text),
  ui.group('notice', [box[2] - 30, -12], [
    ui.drawing('', [0, 0, 40, 40], [ui.art.circle(20, 20, 18, theme.ruby) + ui.art.stroke('#fff3d0', 2)]),
    ui.heading('num', [0, 0, 40, 40], '0', theme.size.caption, theme.text) + ui.untouchable,
  ]) + ui.hidden,
]);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 580, 864, '%enterRoom.dialog.title', [
    ui.group('partyCode', [0, 0], [
      ui.field('number', [40, 70, 360], '%enterRoom.number'),
      ui.button('btn0', [412, 104, 128, 80], '%enterRoom.join', 'primary'),
    ]),
    ui.group('recrutingParty', [0, 0], [
      tab('btn_recent', tabs[0], '%enterRoom.recent'),
      tab('btn_friend', tabs[1], '%enterRoom.friend'),
      tab('btn_guild', tabs[2], '%enterRoom.guild'),
      ui.plate('', [40, 304, 500, 420], 'inset'),
      ui.scroller('list', [48, 312, 484, 404]) + ui.set({ layout: { cls: 'VerticalLayout', params: { gap: 10 } } }),
    ]),
    ui.button('btn1', ui.centered(744, 280, 88, within=580), '%button.close', sound='CLOSE'),
  ]),
])
