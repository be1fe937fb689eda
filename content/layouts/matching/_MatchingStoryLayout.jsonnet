// The rooms of the story: the chapter chosen, its rooms, and the ways to start it or join a room.
local ui = import 'ui.libsonnet';
local rooms = import 'rooms.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('story', [0, 0], [
    ui.iconButton('btn_back', [16, 16, 80, 76], 'back', sound='CANCEL'),
    ui.group('storySprite', [24, 112], [
      rooms.banner('StoryBanner', [0, 0, 592, 100]),
      ui.button('btn_storyselect', [392, 112, 200, 72], '%matching.story.choose', size=theme.size.small),
    ]),
    ui.group('partySprite', [24, 300], [
      ui.heading('', [0, 0, 480, 64], '%matching.caption.recommended', theme.size.body, theme.text, 'left'),
      ui.iconButton('btn_reload', [512, 0, 80, 64], 'cycle'),
      [rooms.roomRow('party' + i, [0, 76 + i * 114, 592, 104], story=true, first=i == 0) for i in std.range(0, 3)],
    ]),
    ui.button('btn_makeParty', [24, 884, 592, 96], '%matching.story.start', 'primary'),
    ui.button('btn_join', [24, 884, 592, 96], '%matching.button.join') + ui.hidden,
    ui.button('btn_enterNum', [24, 996, 288, 96], '%matching.button.number', icon='key', size=theme.size.body) + ui.holding([
      ui.group('notice', [262, -10], [
        ui.drawing('', [0, 0, 44, 44], [ui.art.circle(22, 22, 20, theme.ruby) + ui.art.stroke('#fff3d0', 2)]),
        ui.heading('num', [0, 0, 44, 44], '0', theme.size.caption, theme.text) + ui.untouchable,
      ]) + ui.hidden,
    ]),
    ui.group('ticketSprite', [328, 996], [
      ui.heading('ticketNum0', [0, 0, 136, 96], '', theme.size.body, theme.accent),
    ]) + ui.hidden,
    ui.group('lvSyncSprite', [480, 996], [
      ui.plate('', [0, 0, 136, 96], 'well'),
      ui.label('', [0, 8, 136, 30], '%matching.levelSync', theme.size.caption, theme.muted),
      ui.heading('level', [0, 36, 136, 52], '', theme.size.title, theme.accent),
    ]) + ui.hidden,
  ]) + rooms.pageTweens,
])
