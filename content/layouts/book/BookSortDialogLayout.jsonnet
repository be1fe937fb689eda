// The order of a book list: one key of nine, the direction, and the jobs whose books stay.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 592, height = 860;
local keys = [
  ['btn_rarity', '%sort.key.rarity'],
  ['btn_job', '%sort.key.job'],
  ['btn_level', '%sort.key.level'],
  ['btn_name', '%sort.key.name'],
  ['btn_hp', '%sort.key.hp'],
  ['btn_atk', '%sort.key.atk'],
  ['btn_def', '%sort.key.def'],
  ['btn_mnd', '%sort.key.mnd'],
  ['btn_pp', '%sort.key.pp'],
];
local cells = ui.grid([36, 120, width - 72, 300], columns=3, rows=3, gap=14);
local jobs = ui.grid([36, 560, width - 72, 96], columns=4, gap=14);

local choice(name, box, text) = ui.group(name, box, [
  ui.toggle('toggle_btn', [0, 0, box[2], box[3]]),
  ui.heading('text', [8, 0, box[2] - 16, box[3]], text, theme.size.body) + ui.outlined('#4c4c4c') + ui.untouchable,
]);
local jobToggle(job) = ui.group('', jobs[job], [
  ui.toggle('toggle_' + theme.jobs[job].key, [0, 0, jobs[job][2], jobs[job][3]], theme.jobs[job].mark),
]);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%sort.title', [
    ui.label('', [36, 72, 300, 40], '%sort.caption.key', theme.size.small, theme.faded, 'left'),
    ui.group('sort', [0, 0], [choice(keys[i][0], cells[i], keys[i][1]) for i in std.range(0, 8)]),
    ui.label('', [36, 438, 300, 40], '%sort.caption.order', theme.size.small, theme.faded, 'left'),
    ui.button('order', [36, 480, width - 72, 72], '%sort.order.descending', icon='clockwise-rotation'),
    [jobToggle(job) for job in std.range(0, 3)],
    ui.button('btn_activeAll', ui.centered(668, 260, 68, width), '%sort.filter.all', size=theme.size.body),
    ui.button('btn_ok', [36, height - 116, 250, 88], '%dialog.button.decide', 'primary'),
    ui.button('btn_cancel', [width - 286, height - 116, 250, 88], '%dialog.button.cancel', sound='CANCEL'),
  ], y=120),
])
