local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

// The screen after a battle: a column of pages that scrolls as each fills, over the party along the bottom. Every panel
// lies on a plate of its own, which gives its height; the code stacks them.
local W = 592;
local jobs = ['brave', 'love', 'logic', 'strange'];
local jobColors = { [job.key]: job.color for job in theme.jobs };
local jobTweens(prop, values) = ui.tweens([{ twname: job, time: 0, properties: { [prop]: values[job] } } for job in jobs]);
local tint = { [job]: theme.rgb(theme.lighter(jobColors[job], 0.2)) for job in jobs };

// A panel is hidden until its turn comes, so that the next page does not peek out below the one being shown.
local shows = ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'show', time: 0.35, from: { alpha: 0 }, fromDelta: { y: 40 }, properties: { alpha: 1, transition: 'easeOutCubic' } },
]);
local reveal = ui.tweens([
  { twname: 'show', time: 0.3, from: { alpha: 0, scaleX: 0.4, scaleY: 0.4 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
]);
local caption(name, box, text, align='left') = ui.label(name, box, text, theme.size.small, theme.muted, align);
local amount(name, box, color=theme.text, align='right') = ui.heading(name, box, '', theme.size.title, color, align);
local noItem = ui.label('text_noItem', [0, 60, W, 40], '%result.noItem', theme.size.body, theme.muted) + ui.set({ alpha: 0 });
local next = ui.label('next', [(640 - W) / 2, 0, W, 40], '%result.next', theme.size.small, theme.accent) + ui.set({ alpha: 0 })
             + ui.tweens({ twname: 'show', time: 0.6, from: { alpha: 0.2 }, properties: { alpha: 1, repeatCount: 0, reverse: true } });

// Rank points and money.
// Each rank passed on the gauge's way flashes the rank and the words of the rank-up.
local rankUp = ui.tweens([{ twname: 'rankUp', time: 0.4, from: { alpha: 0.2 }, properties: { alpha: 1 } }]);
local rankPanel = ui.group('getRankPoint', [24, 0], [
  ui.plate('mat', [0, 0, W, 150], 'panel'),
  caption('', [24, 12, 300, 34], '%result.rankPoint'),
  amount('getPoint', [300, 8, 268, 44], theme.accent),
  ui.image('classIcon', [24, 62, 40, 40], 'result0@classicon0'),
  caption('', [74, 66, 90, 34], '%result.rank'),
  ui.heading('rank', [160, 58, 90, 50], '', theme.size.title, theme.accent, 'left') + rankUp,
  ui.label('text_Rankup', [236, 62, 130, 40], '%result.rankUp', theme.size.body, theme.red, 'left', bold=true) + rankUp,
  ui.label('text_next', [360, 66, 110, 34], '%result.toNextRank', theme.size.small, theme.muted, 'right'),
  ui.heading('nextPoint', [472, 62, 96, 40], '', theme.size.body, theme.text, 'right'),
  ui.group('rankGauge', [24, 114], [ui.gauge('gauge', [0, 0, W - 48, 20], theme.brass)]),
]) + shows;

local moneyPanel = ui.group('getMoney', [24, 0], [
  ui.plate('mat', [0, 0, W, 130], 'panel'),
  ui.icon('', [24, 20, 48, 48], 'two-coins'),
  caption('', [84, 24, 200, 40], '%result.money'),
  amount('getPoint', [300, 18, 268, 44], theme.accent),
  caption('', [84, 78, 200, 34], '%result.money.held'),
  ui.heading('money', [300, 72, 268, 44], '', theme.size.body, theme.text, 'right'),
]) + shows;

// Books and items.
local bookSlot(i) =
  local at(count) = [W / 2 - 70 * count + 140 * std.min(i, count - 1) + 10, 56];
  ui.group('item' + i, at(3), [
    ui.pressable('bookSprite', [0, 0, 120, 120], [ui.slot('book', [0, 0, 120, 120])], skin='well', sound='PUSH'),
    ui.group('ulpGet', [0, 124], [ui.label('point', [-10, 0, 140, 30], '', theme.size.caption, theme.accent)]),
    ui.group('new', [0, 124], [ui.tag('', [20, 0, 80, 32], '%result.new', theme.red)]),
  ]) + reveal + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'pos' + (count - 1), time: 0.01, properties: { x: at(count)[0] } }
    for count in [1, 2]
  ]);
local archivePanel = ui.group('getArchive', [24, 0], [
  ui.plate('mat', [0, 0, W, 230], 'panel'),
  caption('', [24, 12, 400, 34], '%result.archive'),
  [bookSlot(i) for i in [0, 1, 2]],
  noItem,
]) + shows;

local TILE = 64;
local tileAt(i, count) =
  local twoRows = count > 5;
  local row = if twoRows && i >= 5 then 1 else 0;
  local inRow = if !twoRows then count else if row == 0 then 5 else count - 5;
  local col = i - row * 5;
  [(W - inRow * (TILE + 16)) / 2 + 8 + col * (TILE + 16), 48 + row * (TILE + 6)];
local itemSlot(i) = ui.group('item' + i, tileAt(i, 10), [
  ui.pressable('', [0, 0, TILE, TILE], [ui.include('_Item', [0, 0], '_Item') + ui.set({ scaleX: TILE / 120, scaleY: TILE / 120 })],
               skin='well', sound='PUSH'),
]) + reveal + ui.tweens([
  { twname: 'pos' + (count - 1), time: 0.01, properties: { x: tileAt(i, count)[0], y: tileAt(i, count)[1] } }
  for count in std.range(1, 9)
]);
local itemPanel = ui.element('LayoutGroup', 'getItem', { x: 24, y: 0, width: W, height: 130 }) + ui.holding([
  ui.plate('mat0', [0, 0, W, 130], 'panel') + ui.tweens({ twname: 'widthIncrease', time: 0.3, properties: { height: 180 } }),
  caption('', [24, 8, 400, 34], '%result.item'),
  [itemSlot(i) for i in std.range(0, 9)],
  noItem + ui.set({ y: 50 }),
]) + shows;

// Experience.
// The figure on top; under it one row with the level on the left and the points gained on the right, so that neither
// text runs over the figure; the gauge at the foot.
local bookBox(name, box, small) = local figure = if small then 66 else 96; ui.group(name, [box[0], box[1]], [
  ui.plate('empty', [0, 0, box[2], box[3]], 'well') + ui.tweens({ twname: 'empty', time: 0.3, properties: { alpha: 0.4 } }),
  ui.group('BookSprite', [0, 0], [
    ui.slot('book', [(box[2] - figure) / 2, 6, figure, figure]),
    ui.label('level', [8, box[3] - 42, 40, 24], '', theme.size.caption, theme.text, 'left'),
    ui.gauge('gauge', [8, box[3] - 16, box[2] - 16, 12], theme.blue, 0),
    ui.label('getPoint', [48, box[3] - 42, box[2] - 56, 24], '', theme.size.caption, theme.accent, 'right') + ui.outlined(),
    ui.group('lvup', [0, 44], [ui.heading('', [0, 0, box[2], 30], '%result.levelUp', theme.size.caption, theme.accent) + ui.outlined()])
    + ui.set({ alpha: 0 }) + ui.tweens({ twname: 'show', time: 0.4, from: { alpha: 0, y: 64 }, properties: { alpha: 1, y: 44 } }),
  ]) + ui.tweens({ twname: 'empty', time: 0.3, properties: { alpha: 0 } }),
]) + ui.tweens({ twname: 'showStatus', time: 0.3, properties: { alpha: 1 } });
local statusValue(text, label, arrow, x) = [
  caption('', [x, 0, 110, 28], label, 'center'),
  ui.heading(text, [x, 26, 90, 34], '', theme.size.body, theme.text),
  ui.image(arrow, [x + 86, 30, 24, 24], 'result0@arrow2_up') + ui.set({ alpha: 0 }) + ui.fades(),
];
local expPanel = ui.group('getExp', [24, 0], [
  ui.plate('mat', [0, 0, W, 410], 'panel'),
  caption('', [24, 10, 300, 34], '%result.exp'),
  [bookBox('main' + i, [24 + i * 186, 48, 172, 150], false) for i in [0, 1, 2]],
  [bookBox('sub' + i, [24 + i * 138, 206, 128, 116], true) for i in [0, 1, 2, 3]],
  ui.group('status', [16, 334], [
    statusValue('deckLevel', '%result.deckLevel', 'deckArrow', 0),
    statusValue('statusText0', '%result.status.hp', 'statusArrow0', 114),
    statusValue('statusText1', '%result.status.atk', 'statusArrow1', 228),
    statusValue('statusText2', '%result.status.def', 'statusArrow2', 342),
    statusValue('statusText3', '%result.status.mnd', 'statusArrow3', 456),
  ]) + ui.set({ alpha: 0 }) + ui.tweens({ twname: 'showStatus', time: 0.4, properties: { alpha: 1 } }),
]) + shows;

// Quiz score and the most valuable player.
local scorePanel = ui.group('score', [24, 0], [
  ui.plate('mat', [0, 0, W, 190], 'panel'),
  caption('', [24, 12, 300, 34], '%result.score'),
  amount('getPoint', [300, 6, 268, 48], theme.accent),
  caption('', [24, 70, 200, 34], '%result.rating'),
  ui.heading('originalValue', [24, 104, 150, 48], '', theme.size.title, theme.muted),
  ui.image('arrow', [190, 108, 44, 44], 'result0@arrow2_up') + ui.tweens([
    { twname: 'up', time: 0.6, fromDelta: { y: 8 }, properties: { repeatCount: 0, reverse: true } },
    { twname: 'down', time: 0.6, fromDelta: { y: -8 }, properties: { repeatCount: 0, reverse: true } },
  ]),
  ui.heading('chagedValue', [246, 104, 150, 48], '', theme.size.title, theme.accent),
  ui.button('btn_detail', [W - 210, 94, 186, 72], '%result.button.detail'),
]) + shows;
local mvpPanel = ui.group('mvp', [24, 0], [
  ui.plate('mat', [0, 0, W, 220], 'panel'),
  caption('', [24, 12, 400, 34], '%result.mvp'),
  ui.glow('halo', [40, 40, 170, 170], theme.brass, 0) + ui.tweens({ twname: 'show', time: 0.6, properties: { alpha: 0.8 } }),
  ui.drawing('mat_player', [60, 60, 130, 130], [art.box(0, 0, 130, 130, theme.panel, 65, '#ffffff', 4)])
  + jobTweens('color', tint),
  ui.group('', [125, 142], [ui.element('sorv.display.SkeletonModel', 'player', { scaleX: 0.6, scaleY: 0.6 })]),
  ui.heading('name', [220, 70, 348, 48], '', theme.size.title, theme.text, 'left') + jobTweens('color', tint),
  ui.heading('point', [220, 130, 348, 48], '', theme.size.title, theme.accent, 'left'),
]) + shows;

// Time attack.
local numTweens(values) = ui.tweens([{ twname: 'num' + n, time: 0.01, properties: values(n) } for n in std.range(0, 4)]);
local clock(name, box, size) = ui.group(name, [box[0], box[1]], [
  ui.heading('min', [0, 0, size * 1.3, size * 1.4], '', size, theme.text),
  ui.label('', [size * 1.3, 0, size * 0.5, size * 1.4], ':', size, theme.muted),
  ui.heading('sec', [size * 1.8, 0, size * 1.3, size * 1.4], '', size, theme.text),
  ui.label('', [size * 3.1, 0, size * 0.5, size * 1.4], '.', size, theme.muted),
  ui.heading('milliSec', [size * 3.6, 0, size * 1.3, size * 1.4], '', size, theme.text),
]);
local target(i) = ui.group('target' + i, [24 + i * 140, 116], [
  ui.plate('', [0, 0, 130, 70], 'well'),
  clock('', [8, 14], 22),
  ui.icon('check', [100, -18, 36, 36], 'check-mark', theme.green) + ui.hidden,
]) + numTweens(function(n) { alpha: if i < n then 1 else 0 });
local rewardSlot(i) = ui.group('item' + i, [24 + i * 140, 0], [
  ui.pressable('button', [0, 0, TILE, TILE], [ui.include('item', [0, 0], '_Item') + ui.set({ scaleX: TILE / 120, scaleY: TILE / 120 })], skin='well'),
]) + ui.set({ alpha: 0 }) + reveal + ui.tweens([{ twname: 'pos' + n, time: 0.01, properties: { x: 24 + i * 140 } } for n in [0, 1, 2, 3]]);
local timeAttackPanel = ui.group('timeAttack', [24, 0], [
  ui.plate('mat', [0, 0, W, 320], 'panel'),
  caption('', [24, 12, 300, 34], '%result.timeAttack'),
  clock('time', [300, 8], 32),
  ui.plate('mat0', [16, 80, W - 32, 124], 'well') + numTweens(function(n) { alpha: if n > 0 then 1 else 0.4 }),
  caption('text', [24, 82, 300, 30], '%result.timeAttack.targets') + numTweens(function(n) { alpha: 1 }),
  [target(i) for i in [0, 1, 2, 3]],
  ui.group('bonus', [0, 220], [
    caption('', [24, 0, 200, 30], '%result.timeAttack.bonus'),
    ui.group('', [0, 30], [rewardSlot(i) for i in [0, 1, 2, 3]]),
  ]) + numTweens(function(n) { alpha: 1 }),
]) + shows;

// The vote and the stay check.
local mark(i) = ui.image('ChoiceMark' + i, [14 + i * 34, 96, 30, 30], art.picture(30, 30, [art.circle(15, 15, 13, '#ffffff')]))
                + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'show', time: 0.2, properties: { alpha: 1 } },
  { twname: 'hide', time: 0.2, properties: { alpha: 0 } },
  { twname: 'shift', time: 0.2, delta: { x: 4 } },
  { twname: 'unshift', time: 0.2, delta: { x: -4 } },
]) + jobTweens('color', tint);
local onMark(box) = ui.plate('on', box, 'selected') + ui.set({ alpha: 0 }) + ui.tweens([
  { twname: 'on', time: 0.2, properties: { alpha: 1 } },
  { twname: 'off', time: 0.2, properties: { alpha: 0 } },
]);
local voteButton(name, x, text, skin) = ui.pressable(name, [x, 120, 260, 140], [
  onMark([0, 0, 260, 135]),
  ui.heading('', [10, 20, 240, 60], text, theme.size.button, if skin == 'primary' then theme.ink else theme.text),
  [mark(i) for i in [0, 1, 2, 3]],
], skin=skin, sound='PUSH');
local confirmationPanel = ui.group('confirmation', [24, 0], [
  ui.plate('mat', [0, 0, W, 420], 'panel'),
  ui.heading('', [24, 12, W - 48, 44], '%result.chain.title', theme.size.title, theme.accent),
  ui.label('chainNumText', [24, 60, 280, 40], '', theme.size.small, theme.text, 'left'),
  ui.label('rareEnemyRateText', [304, 60, 264, 40], '', theme.size.small, theme.accent, 'right'),
  voteButton('btn_ok', 24, '%result.button.approve', 'primary'),
  voteButton('btn_no', W - 284, '%result.button.oppose', 'secondary'),
  ui.button('btn_leave', [(W - 320) / 2, 300, 320, 88], '%result.button.leave', 'danger', sound='CANCEL'),
]) + shows;
local checkPanel = ui.group('check', [24, 0], [
  ui.plate('mat', [0, 0, W, 520], 'panel') + ui.set({ alpha: 0 }),
  ui.group('checkUnit', [0, 0], [
    ui.plate('', [0, 0, W, 400], 'panel'),
    ui.paragraph('', [40, 30, W - 80, 120], '%result.caption.stay', theme.size.body, theme.text),
    ui.pressable('btn0', [(W - 360) / 2, 190, 360, 120], [
      onMark([0, 0, 360, 115]),
      ui.heading('', [20, 0, 320, 115], '%result.button.stay', theme.size.button, theme.ink),
    ], skin='primary', sound='OK'),
  ]),
  // Alone, the finish is the page's one main action, and "solo" gilds it.
  ui.pressable('btn_leave', [(W - 360) / 2, 420, 360, 88], [
    ui.plate('gold', [0, 0, 360, 88], 'primary') + ui.set({ alpha: 0 })
    + ui.tweens([{ twname: 'solo', time: 0, properties: { alpha: 1 } }]),
    ui.heading('text', [14, 0, 332, 83], '%result.button.leave', theme.size.button, theme.text)
    + ui.tweens([{ twname: 'solo', time: 0, properties: { color: theme.rgb(theme.ink) } }]),
  ], skin='secondary', sound='CANCEL'),
]) + shows;

local page(i, children) = ui.group('page' + i, [0, 0], children + [next]);

// A member of the party, as the battle showed it, with a choice, a balloon and a farewell.
local PW = 140;
// A line of the balloon's text is the font's size and its leading apart; its margin is that of the text above and below.
local BALLOON_PITCH = theme.size.caption + std.floor(theme.size.caption * 0.3);
local BALLOON_MARGIN = 8;
local BALLOON_BOTTOM = theme.size.caption + 2 * BALLOON_MARGIN;
// The longest message takes up to five lines of the narrow balloon.
local BALLOON_LINES = 5;
local BALLOON_TEXT_HEIGHT = theme.size.caption + BALLOON_PITCH * (BALLOON_LINES - 1);
local BALLOON_TEXT_TOP = BALLOON_BOTTOM - BALLOON_MARGIN - BALLOON_TEXT_HEIGHT;
local PH = 176;
// Four cards centred in a row, each a little inside the screen's edge with its status mark.
local GAP = 12;
local player(slot) = ui.group('player' + slot, [(640 - 4 * PW - 3 * GAP) / 2 + slot * (PW + GAP), 0], [
  ui.group('sprite', [0, 0], [
    ui.drawing('', [0, 0, PW, PH], [art.box(2, 2, PW - 4, PH - 4, theme.panel, 14, theme.rim, 2)]),
    // The battle's panel, whose making this one shares, wants its pinch alert; the result has none to show.
    ui.group('redalert', [0, 0], []) + ui.hidden,
    // The figure stands inside its frame and clear of the name below.
    ui.group('character', [PW / 2, 82], [
      ui.drawing('mat_player', [-56, -76, 112, 96], [art.box(0, 0, 112, 96, theme.night, 18, '#ffffff', 3)]) + jobTweens('color', tint),
      ui.element('sorv.display.SkeletonModel', 'player', { scaleX: 0.6, scaleY: 0.6 }),
    ]),
    ui.image('classIcon', [6, 6, 34, 34], 'result0@playerClassicon0'),
    ui.label('name', [6, 104, PW - 12, 28], '', theme.size.caption, theme.text, bold=true) + jobTweens('color', tint),
    ui.element('sorv.display.GeneralGauge', 'expect_hp', { x: 16, y: 140, alpha: 0.45, fromLeft: false }, [ui.texture('result0@hpgauge0_brave'), 1])
    + ui.set({ visible: true }) + ui.tweens({ twname: 'appear', time: 0.5, from: { alpha: 0 }, properties: { alpha: 0.45 } }),
    ui.element('sorv.display.GeneralGauge', 'hp', { x: 16, y: 140, fromLeft: false }, [ui.texture('result0@hpgauge0_brave'), 1]),
    ui.label('point', [6, 150, PW - 12, 24], '', theme.size.caption, theme.muted),
    ui.group('RevivalCountSprite', [PW / 2, 56], [ui.label('RevivalCount', [-40, -24, 80, 48], '', theme.size.title)]) + ui.hidden,
  ]) + ui.tweens({ twname: 'leave', time: 0.5, properties: { alpha: 0.35 } }),
  ui.image('playerStatus0', [PW - 60, -16, 64, 64], 'result0@playerStatus1'),
  ui.heading('bye', [0, 60, PW, 40], '%result.bye', theme.size.body, theme.accent) + ui.outlined() + ui.set({ alpha: 0 })
  + ui.tweens({ twname: 'leave', time: 0.5, properties: { alpha: 1 } }),
  // The balloon grows upwards from a fixed bottom edge, one line pitch a line, and its text keeps to that bottom, so
  // a short line sits in the middle of a balloon of one line and no empty band is left under or over the text.
  ui.group('fukidasi', [-4, -BALLOON_BOTTOM - 24], [
    ui.plate('mat', [0, 0, PW + 8, BALLOON_BOTTOM], 'card') + ui.tweens([
      { twname: 'size' + n, time: 0.01, properties: { height: BALLOON_BOTTOM + BALLOON_PITCH * n, y: -BALLOON_PITCH * n } }
      for n in std.range(0, BALLOON_LINES - 1)
    ]),
    ui.paragraph('text', [8, BALLOON_TEXT_TOP, PW - 8, BALLOON_TEXT_HEIGHT], '', theme.size.caption, theme.ink, 'center', 'bottom')
    + ui.tweens([
      { twname: 'size' + n, time: 0.01, properties: { y: BALLOON_TEXT_TOP } }
      for n in std.range(0, BALLOON_LINES - 1)
    ]),
  ]) + ui.set({ alpha: 0 }) + ui.untouchable + ui.tweens([
    { twname: 'show', time: 0.2, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
]);

local scoreRow(name, label, y) = ui.group(name, [40, y], [
  ui.label('', [0, 0, 300, 50], label, theme.size.body, theme.ink, 'left'),
  ui.heading('num', [300, 0, 180, 50], '', theme.size.title, theme.ink, 'right'),
]);

ui.layout([
  // The result shows the quest's own background in it, once loaded.
  ui.image('bg', ui.everywhere, 'assets-dot'),
  ui.quad('', ui.everywhere, theme.night, 0.55) + ui.untouchable,
  ui.element('ScrollContainer', 'scrollContainer', { x: 0, y: 112, width: 640, height: 706 }) + ui.holding([
    ui.quad('touchableField', [0, 0, 640, 10], theme.night, 0),
    page(0, [rankPanel, moneyPanel]),
    page(1, [archivePanel, itemPanel]),
    page(2, [expPanel]),
    page(3, [scorePanel, mvpPanel]),
    page(4, [timeAttackPanel]),
    page(5, [confirmationPanel, checkPanel]),
  ]),
  // The column scrolls without clipping, under the bar at the top and the party at the bottom.
  // The bars are solid, so that nothing of the column shows through them.
  ui.quad('', [-theme.margin, -8, ui.everywhere[2], 112], theme.night) + ui.untouchable,
  ui.plate('', [-theme.margin, -8, ui.everywhere[2], 112], 'bar'),
  ui.plaque([150, 20, 340, 68], '%result.title'),
  ui.label('time', [480, 36, 140, 40], '', theme.size.small) + ui.hidden,
  ui.iconButton('btn_chat', [536, 16, 80, 76], 'talk'),
  ui.quad('', [-theme.margin, 900, ui.everywhere[2], 244], theme.night) + ui.untouchable,
  ui.plate('', [-theme.margin, 900, ui.everywhere[2], 244], 'bar'),
  // The chat menu folds out clear of the balloons, which grow upwards from the party's panels, so no line hides a stamp.
  ui.group('communityMenu', [0, 548], [
    ui.plate('', [16, 0, 608, 188], 'panel') + ui.touchable,
    ui.input('message', [32, 16, 420, 72]),
    ui.button('btn_remark', [468, 16, 140, 72], '%result.button.chat', 'primary'),
    // Each button wears the stamp that it sends, as in the rooms.
    [ui.imageButton('btn_stamp' + i, [44 + i * 118, 100, 80, 80], 'stamp0@' + i + '_0', 'PUSH') for i in std.range(0, 4)],
  ]) + ui.set({ alpha: 0 }) + ui.fades(),
  ui.group('playerGroup', [0, 932], [player(slot) for slot in [0, 1, 2, 3]]),
  ui.group('QuizScoreDetails', [0, 0], [
    ui.shade(),
    ui.dialog('sprite', 560, 520, '%result.details.title', [
      scoreRow('correctPercent', '%result.details.correctPercent', 60),
      scoreRow('answerCount', '%result.details.answerCount', 120),
      scoreRow('correctCount', '%result.details.correctCount', 180),
      scoreRow('consecutiveCorrectCount', '%result.details.consecutiveCorrectCount', 240),
      scoreRow('difficultyPointCount', '%result.details.difficultyPointCount', 300),
      ui.button('btn_close', ui.centered(400, 260, 88, within=560), '%button.close', sound='CLOSE'),
    ]),
  ]),
  ui.group('dialog', [0, 0], [
    ui.shade(),
    ui.dialog('sprite', 560, 300, '%result.decision.title', [
      [
        ui.paragraph(kind, [40, 70, 480, 180], '%result.chain.' + kind, theme.size.body, theme.ink) + ui.set({ alpha: 0 })
        + ui.tweens([{ twname: other, time: 0.01, properties: { alpha: if other == kind then 1 else 0 } } for other in ['ok', 'no', 'check']])
        for kind in ['ok', 'no', 'check']
      ],
    ]),
  ]),
  // The reveal of won books; the result builds it in only when it has some.
  ui.group('ArchiveGetSkit', [0, 0]) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'archiveGet', time: 0.2, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.quad('fill', ui.everywhere, '#ffffff', 0) + ui.tweens({ twname: 'archiveGet', time: 0.4, from: { alpha: 0.9 }, properties: { alpha: 0 } }),
])
