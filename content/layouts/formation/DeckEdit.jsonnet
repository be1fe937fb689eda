// The deck editor: the job tabs, three main slots, four sub slots, the status of the main books and a page of the
// inventory. Slots and entries are drag sources; the code fills their "icon" parts.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

local instant(name, values) = { twname: name, time: 0, properties: values };
// The value texts of the status panel against the deck they started from.
local compared = ui.tweens([
  instant('up', { color: theme.rgb(theme.green) }),
  instant('down', { color: theme.rgb(theme.red) }),
  instant('def', { color: theme.rgb(theme.text) }),
]);
// The marks of the figure that a book shows, in the figure's colour.
local markTints = ui.tweens([
  instant(mark[0], { color: theme.rgb(mark[1]) })
  for mark in [['lv', theme.accent], ['hp', theme.green], ['atk', theme.red], ['def', theme.blue], ['mnd', theme.purple], ['pp', theme.teal]]
]);

local dragSource(name, box, acceptsDrops, children) =
  ui.element('sorv.dnd.DragSourceComponent', name, { x: box[0], y: box[1], width: box[2], height: box[3], acceptDrop: acceptsDrops })
  + ui.holding(children);

local stat(name, box, mark) = [
  ui.image('', [box[0], box[1] + (box[3] - 26) / 2, 26, 26], 'common0@' + mark),
  ui.label(name, [box[0] + 28, box[1], box[2] - 28, box[3]], '0', theme.size.caption, align='left', bold=true) + ui.outlined(),
];

// A book icon with the figure that the inventory sorts by, and the marks of a book in use.
local bookIcon(withName) = ui.group('icon', [0, 0], [
  ui.slot('book', [0, 0, 120, 120]),
  ui.image('status_image', [8, 88], 'common0@lv') + markTints,
  ui.label('level_num', [40, 86, 74, 32], '', theme.size.small, align='right', bold=true) + ui.outlined(),
  ui.label('status_num', [40, 86, 74, 32], '', theme.size.small, align='right', bold=true) + ui.outlined() + ui.hidden + markTints,
  ui.label('name', [2, 86, 116, 32], '', theme.size.caption, bold=true) + ui.outlined() + ui.hidden,
  ui.group('set', [0, 0], [
    ui.quad('', [4, 4, 112, 112], theme.night, 0.62),
    ui.tag('', [16, 44, 88, 32], '%deckedit.inDeck', theme.violet),
  ]) + ui.hidden,
  ui.notice('new', 104, 16) + ui.hidden,
  ui.image('key', [4, 4], 'common0@key') + ui.hidden,
]);

// The sub slots stand far enough below the main cards for the tutorial's pointer at the first of them to leave the
// cards' figures in sight; the inventory's rows close up below to make that room.
local subTop = 594;

local mainSlot(index) = dragSource('main' + index, [24 + index * 204, 204, 184, 292], true, [
  ui.plate('', [0, 0, 184, 292], 'well'),
  ui.icon('', [52, 96, 80, 80], 'open-book', theme.rim + '60'),
  ui.group('icon', [13, 11], [
    ui.slot('card', [0, 0, 158, 270]) + ui.hidden,
    ui.group('status', [0, 192], [
      ui.quad('', [0, 0, 158, 78], theme.night, 0.72),
      ui.label('', [6, 0, 40, 26], 'Lv', theme.size.caption, theme.accent, 'left', bold=true),
      ui.label('level', [44, 0, 108, 26], '0', theme.size.caption, theme.accent, 'right', bold=true),
      stat('hp', [4, 26, 76, 26], 'hp'),
      stat('atk', [80, 26, 76, 26], 'atk'),
      stat('def', [4, 52, 76, 26], 'def'),
      stat('mnd', [80, 52, 76, 26], 'mnd'),
    ]),
    ui.group('nameSprite', [0, 0]) + ui.hidden,
  ]),
  ui.image('classIcon', [140, 4], 'deck0@classIcon0'),
]);

local subSlot(index) = dragSource('sub' + index, [24 + index * 152, subTop, 136, 136], true, [
  ui.plate('', [0, 0, 136, 136], 'well'),
  // The mark of an empty slot, as on the main slots; a book's icon covers it.
  ui.icon('', [38, 38, 60, 60], 'open-book', theme.rim + '60'),
  ui.group('', [8, 8], bookIcon(false)),
  // The marks stand at the icon's right, between its rarity stars above and its level below.
  ui.group('mismatch', [0, 38], [
    ui.image('0', [100, 2], art.picture(32, 32, [art.circle(16, 16, 16, theme.ruby), art.icon('upgrade', 16, 16, 20, '#ffffff')]))
    + ui.tweens([instant('pos0', { x: 100 }), instant('pos1', { x: 66 })]) + ui.hidden,
    ui.image('1', [100, 2], art.picture(32, 32, [art.circle(16, 16, 16, theme.ruby), art.icon('swap-bag', 16, 16, 20, '#ffffff')]))
    + ui.tweens([instant('pos0', { x: 100 }), instant('pos1', { x: 100 })]) + ui.hidden,
  ]),
]);

// The job tabs stand at the right of the row: the tutorial's pointer at the back button lies below it, for the button
// stands at the top edge with no room above, and there it covers no tab.
local tabLeft = 160;
local jobTab(job) = ui.pressable('btn_' + job, [tabLeft + job * 118, 0, 110, 80], skin='tab', sound='PUSH', children=[
  ui.medallion('', [6, 17, 46, 46], theme.jobs[job].icon, theme.jobs[job].color),
  ui.label('caption', [50, 4, 58, 30], '%deckedit.rank', theme.size.caption, theme.muted),
  ui.heading('rank', [50, 30, 58, 40], '1', theme.size.title),
]) + ui.tweens([instant('on', { alpha: 1 }), instant('off', { alpha: 0.55 })]);

// Five cells of a mark, a figure and its arrow, spread evenly over the panel with as much room at either end. The
// figure stands against its arrow, and the arrow clear of the next cell's mark.
local statusPitch = 114, statusWidth = 110, statusLeft = 24 + (592 - 4 * statusPitch - statusWidth) / 2;
local statusCell(index, mark) = ui.group('', [statusLeft + index * statusPitch, subTop + 150], [
  ui.image('', [0, 4], 'common0@' + mark),
  ui.label(if index == 0 then 'deckLevel' else 'statusText' + (index - 1), [32, 0, 56, 40], '0', theme.size.body, align='right', bold=true) + compared,
  ui.slot(if index == 0 then 'deckArrow' else 'statusArrow' + (index - 1), [statusWidth - 22, 8, 22, 24]) + ui.hidden,
]);

local inventoryEntry(index) = dragSource('sel' + index, [(index % 5) * 102, std.floor(index / 5) * 100, 100, 100], false, [
  ui.group('', [0, 0], bookIcon(true)) + ui.set({ scaleX: 0.83, scaleY: 0.83 }),
]);

ui.layout([
  ui.background(),
  ui.plate('', [-theme.margin, 0, ui.everywhere[2], 104], 'bar'),
  ui.divider(0, 104, theme.width),
  ui.iconButton('btn_close', [16, 16, 80, 76], 'back', sound='CANCEL'),
  ui.heading('title', [104, 20, 200, 64], '%deckedit.title'),
  ui.button('btn_sort', [318, 18, 140, 72], '%deckedit.button.sort', icon='card-pick', size=theme.size.body),
  ui.button('btn_check', [470, 18, 154, 72], '%deckedit.button.check', icon='sparkles', size=theme.size.body),

  ui.group('UpperMenu', [0, 116], [jobTab(job) for job in std.range(0, 3)]),

  [mainSlot(index) for index in std.range(0, 2)],
  [subSlot(index) for index in std.range(0, 3)],

  ui.panel('statusPanel', [24, subTop + 142, 592, 56], skin='well'),
  [statusCell(cell[0], cell[1]) for cell in [[0, 'lv'], [1, 'hp'], [2, 'atk'], [3, 'def'], [4, 'mnd']]],

  // The inventory's page and book counts stand on a strip of their own: over the bare sky a star beside a count read
  // as a stray mark of its text.
  ui.panel('', [24, subTop + 201, 592, 37], skin='tab'),
  ui.group('pageSprite', [220, subTop + 201], [
    ui.label('number', [0, 0, 90, 36], '1', theme.size.body, theme.muted, 'right'),
    ui.label('', [90, 0, 20, 36], '/', theme.size.body, theme.muted),
    ui.label('denom', [110, 0, 90, 36], '1', theme.size.body, theme.muted, 'left'),
  ]),
  ui.group('bookNumSprite', [440, subTop + 201], [
    ui.image('', [0, 4], art.picture(28, 28, art.icon('bookshelf', 14, 14, 28, theme.muted))),
    ui.label('number', [34, 0, 140, 36], '0', theme.size.body, theme.muted, 'left'),
    ui.label('denom', [0, 0, 1, 1], '') + ui.hidden,
  ]),

  ui.group('selectionGroup', [70, subTop + 240], [
    ui.element('sorv.dnd.DropTargetComponent', 'selection', { width: 508, height: 300 })
    + ui.holding([inventoryEntry(index) for index in std.range(0, 14)]),
  ]),
  ui.iconButton('btn_arrowL', [2, subTop + 325, 64, 130], 'back'),
  ui.iconButton('btn_arrowR', [574, subTop + 325, 64, 130], 'next'),
])
