// The rankings: a column of ranking tabs at the left, a row of content tabs, the player's place, and the top list.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 960;
local tab(n, box) = ui.group('', [box[0], box[1]], [
  ui.toggle('tab' + n, [0, 0, box[2], box[3]]),
  ui.heading('label', [0, 0, box[2], box[3]], '', theme.size.small) + ui.untouchable,
]);
local rankingTabs = ui.grid([20, 90, 96, 4 * 88], columns=1, rows=4, gap=12);
local contentTabs = ui.grid([132, 90, width - 152, 72], columns=4, gap=10);

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', width, height, '%ranking.caption.playerRecord', [
    ui.group('rankingTab', [0, 0], [tab(n, rankingTabs[n]) for n in std.range(0, 3)]),
    ui.group('contentTab', [0, 0], [tab(n, contentTabs[n]) for n in std.range(0, 3)]),
    ui.panel('', [132, 176, width - 152, 76], [], 'selected'),
    ui.heading('myPlace', [148, 176, 200, 76], '', theme.size.body, theme.accent, 'left'),
    ui.heading('myPoint', [340, 176, width - 372, 76], '', theme.size.body, theme.text, 'right'),
    ui.heading('notPlaying', [148, 176, width - 180, 76], '%ranking.caption.notParticipating', theme.size.body, theme.muted),
    ui.list('topRecordList', [132, 268, width - 152, height - 400]),
    ui.button('closeButton', [(width - 240) / 2, height - 112, 240, 88], '%button.close', sound='CLOSE'),
  ]),
])
