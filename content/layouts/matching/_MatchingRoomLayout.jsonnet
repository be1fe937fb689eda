// The party room: four seats, the room's kind, play style and number, the chat and stamps, and the ready button.
local ui = import 'ui.libsonnet';
local rooms = import 'rooms.libsonnet';
local theme = ui.theme;

local swap(on, off) = ui.tweens([
  { twname: on, time: 0.15, properties: { alpha: 1 } },
  { twname: off, time: 0.15, properties: { alpha: 0 } },
]);
// The chat balloon grows downwards by one line pitch a line; its text, in a box of three lines, stays in the middle of
// the balloon, so letters are neither stretched nor left in a corner of a balloon higher than they need. It lies in a
// band of its own at the foot of the speaker's seat, over the lower part of the book and the genre, left of the
// ability icons: the longest line the chat takes fits in two lines there, and so it keeps clear of every name, level,
// icon and button, of the room's number and of the seat below, which is drawn over it.
local BALLOON_LINES = 3;
local BALLOON_SIZE = theme.size.caption;
local BALLOON_PITCH = BALLOON_SIZE + std.floor(BALLOON_SIZE * 0.3);
local BALLOON_HEIGHT = 46;
local BALLOON_WIDTH = 326;
local BALLOON_PADDING = 8;
local SEAT_HEIGHT = 184;
local SEAT_PITCH = SEAT_HEIGHT + 6;
local SEATS_END = 220 + 3 * SEAT_PITCH + SEAT_HEIGHT;
local BUTTONS_Y = SEATS_END + 50;
local BALLOON_TEXT_HEIGHT = BALLOON_HEIGHT - 8 + BALLOON_PITCH * (BALLOON_LINES - 1);
local matSizes = ui.tweens([
  { twname: 'size' + n, time: 0.1, properties: { height: BALLOON_HEIGHT + BALLOON_PITCH * n } }
  for n in std.range(0, BALLOON_LINES - 1)
]);
local textSizes = ui.tweens([
  { twname: 'size' + n, time: 0.1, properties: { y: (BALLOON_HEIGHT + BALLOON_PITCH * n - BALLOON_TEXT_HEIGHT) / 2 } }
  for n in std.range(0, BALLOON_LINES - 1)
]);

local seat(i, own) = ui.group('player' + i, [24, 220 + i * SEAT_PITCH], [
  ui.group('emptySprite', [0, 0], [
    ui.panel('', [0, 0, 592, SEAT_HEIGHT], [
      ui.label('', [0, 0, 592, SEAT_HEIGHT], '%matching.room.waiting', theme.size.body, theme.muted),
    ], 'well'),
  ]),
  ui.group('playerInfo', [0, 0], [
    ui.plate('', [0, 0, 592, SEAT_HEIGHT], 'panel'),
    // As large as the book's icon, which the button centres and does not scale: a smaller button would cut the icon's
    // rim, and with it the top of the job mark and the frame's edges.
    ui.imageButton('book', [12, 12, 120, 120], 'ui0@clear', 'PUSH'),
    // Where a stamp stands: across the book, over its lower part, inside the seat.
    ui.group('stampPlace', [72, 108], []),
    ui.image('mat0', [140, 14], 'matching0@mat_playername_brave'),
    ui.label('name', [186, 14, 250, 48], '', theme.size.small, theme.text, 'left') + ui.outlined('#994c59'),
    ui.label('', [140, 70, 56, 36], '%matching.level', theme.size.caption, theme.muted, 'left'),
    ui.heading('level', [192, 66, 70, 40], '', theme.size.body, theme.accent, 'left'),
    ui.label('baseLevel', [256, 70, 76, 36], '', theme.size.caption, theme.muted, 'left') + ui.hidden,
    ui.label('genre', [140, 104, 190, 32], '', theme.size.caption, theme.muted, 'left'),
    ui.slot('ready', [456, 14, 120, 40]),
    // The own seat edits its deck, but a guest's, whose deck is lent, shows it as the others do.
    ui.button('btn_check', [472, 64, 104, 68], '%matching.room.check', size=theme.size.small),
  ] + (if own then [
    ui.button('btn_organize', [472, 64, 104, 68], '%matching.room.deck', size=theme.size.small),
  ] else []) + [
    ui.imageButton('btn_friend', [406, 66, 64, 64], ui.art.picture(64, 64, [
      ui.art.box(2, 2, 60, 60, theme.panel, 30, theme.brass, 2), ui.art.icon('shining-heart', 32, 32, 36),
    ])) + ui.hidden,
    ui.imageButton('btn_unionMember', [342, 66, 64, 64], ui.art.picture(64, 64, [
      ui.art.box(2, 2, 60, 60, theme.panel, 30, theme.brass, 2), ui.art.icon('checked-shield', 32, 32, 36),
    ])) + ui.hidden,
    ui.group('fukidasi', [12, 110], [
      ui.group('fukidasi', [0, 0], [
        ui.plate('mat', [0, 0, BALLOON_WIDTH, BALLOON_HEIGHT], 'card') + matSizes,
        ui.paragraph('text', [BALLOON_PADDING, (BALLOON_HEIGHT - BALLOON_TEXT_HEIGHT) / 2, BALLOON_WIDTH - 2 * BALLOON_PADDING, BALLOON_TEXT_HEIGHT], '', BALLOON_SIZE, theme.ink, 'left')
        + textSizes,
      ]) + ui.set({ alpha: 0 }) + ui.untouchable + ui.tweens([
        { twname: 'show', time: 0.15, properties: { alpha: 1 } },
        { twname: 'hide', time: 0.2, properties: { alpha: 0 } },
      ]),
    ]),
  ]) + ui.hidden,
]);

ui.layout([
  ui.group('page', [0, 0], [
    ui.iconButton('btn_back', [16, 16, 80, 76], 'back', sound='CANCEL'),
    ui.group('partyInfoSprite', [24, 112], [
      ui.plate('', [0, 0, 592, 92], 'well'),
      ui.label('permit', [20, 0, 200, 92], '%matching.room.public', theme.size.small, theme.text, 'left') + swap('permit', 'refuse'),
      ui.label('refuse', [20, 0, 200, 92], '%matching.room.private', theme.size.small, theme.muted, 'left') + ui.set({ alpha: 0 }) + swap('refuse', 'permit'),
      ui.slot('playstyle', [216, 14, 150, 64]),
      ui.label('', [372, 4, 110, 30], '%matching.room.number', theme.size.caption, theme.muted, 'left'),
      ui.heading('roomNumber', [372, 32, 110, 52], '', theme.size.title, theme.accent, 'left'),
      ui.iconButton('btn_change', [496, 6, 80, 80], 'pencil'),
    ]),
    ui.group('playerSprite', [0, 0], [seat(0, true), seat(1, false), seat(2, false), seat(3, false)]),
    ui.group('ticketSprite', [24, SEATS_END + 4], [
      ui.icon('', [0, 0, 40, 40], 'ticket'),
      ui.label('ticketNum0', [44, 0, 80, 40], '', theme.size.small, theme.accent, 'left'),
    ]) + ui.hidden,
    ui.imageButton('btn_chat', [24, BUTTONS_Y, 96, 96], ui.art.picture(96, 96, [
      ui.art.box(2, 2, 92, 92, theme.panel, 26, theme.brass, 2.5), ui.art.icon('conversation', 48, 48, 56),
    ])),
    ui.pressable('btn_ready', [136, BUTTONS_Y, 480, 104], skin='primary', sound='OK', children=[
      ui.heading('readyText', [0, 0, 480, 99], '%matching.room.ready', theme.size.button, theme.ink) + swap('deactivate', 'activate'),
      ui.heading('cancelText', [0, 0, 480, 99], '%matching.room.unready', theme.size.button, theme.ink) + ui.set({ alpha: 0 }) + swap('activate', 'deactivate'),
    ]),
    ui.group('communityMenu', [24, BUTTONS_Y - 216], [
      ui.plate('', [0, 0, 592, 200], 'panel') + ui.touchable,
      ui.input('message', [16, 16, 440, 80], { maxChars: 28, fontSize: theme.size.body, color: theme.rgb(theme.ink) }),
      ui.button('btn_remark', [468, 16, 108, 80], '%matching.chat.send', size=theme.size.body),
      [ui.imageButton('btn_stamp' + i, [16 + i * 114, 108, 80, 80], 'stamp0@' + i + '_0', 'PUSH') for i in std.range(0, 4)],
    ]) + ui.hidden + ui.tweens([
      { twname: 'show', time: 0.15, properties: { alpha: 1 } },
      { twname: 'hide', time: 0.15, properties: { alpha: 0 } },
    ]),
  ]) + rooms.pageTweens,
])
