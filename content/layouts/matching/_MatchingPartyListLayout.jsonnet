// The recruiting rooms of a zone, six at a time, and the ways to make, join or name a room.
local ui = import 'ui.libsonnet';
local rooms = import 'rooms.libsonnet';
local theme = ui.theme;


ui.layout([
  ui.group('page', [0, 0], [
    ui.iconButton('btn_back', [16, 16, 80, 76], 'back', sound='CANCEL'),
    ui.group('partySprite', [24, 112], [
      ui.heading('', [0, 0, 480, 64], '%matching.caption.recommended', theme.size.body, theme.text, 'left'),
      ui.iconButton('btn_reload', [512, 0, 80, 64], 'cycle'),
      [rooms.roomRow('party' + i, [0, 76 + i * 114, 592, 104], first=i == 0) for i in std.range(0, 5)],
    ]),
    ui.button('btn_makeParty', [24, 884, 288, 96], '%matching.button.make', 'primary'),
    ui.button('btn_join', [328, 884, 288, 96], '%matching.button.join'),
    ui.button('btn_enterNum', [24, 996, 288, 96], '%matching.button.number', icon='key', size=theme.size.body) + ui.holding([
      ui.group('notice', [262, -10], [
        ui.drawing('', [0, 0, 44, 44], [ui.art.circle(22, 22, 20, theme.ruby) + ui.art.stroke('#fff3d0', 2)]),
        ui.heading('num', [0, 0, 44, 44], '0', theme.size.caption, theme.text) + ui.untouchable,
      ]) + ui.hidden,
    ]),
    ui.group('ticketSprite', [328, 996], [
      ui.plate('', [0, 0, 136, 96], 'well'),
      ui.icon('', [12, 24, 48, 48], 'ticket'),
      ui.heading('ticketNum0', [60, 0, 70, 96], '', theme.size.body, theme.accent),
    ]) + ui.hidden,
    ui.group('lvSyncSprite', [480, 996], [
      ui.plate('', [0, 0, 136, 96], 'well'),
      ui.label('', [0, 8, 136, 30], '%matching.levelSync', theme.size.caption, theme.muted),
      ui.heading('level', [0, 36, 136, 52], '', theme.size.title, theme.accent),
    ]) + ui.hidden,
  ]) + rooms.pageTweens,
])
