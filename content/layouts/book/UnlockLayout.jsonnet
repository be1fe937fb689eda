// The unlock steps of one book under three filters, with its points and the player's coins.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 1040;
local filters = ui.grid([20, 204, width - 40, 68], columns=3, gap=12);
local filter(name, box, text) = ui.group(name, box, [
  ui.toggle('toggle_btn', [0, 0, box[2], box[3]]),
  ui.heading('text', [6, 0, box[2] - 12, box[3]], text, theme.size.small) + ui.outlined('#8a9199') + ui.untouchable,
]);

ui.layout([
  ui.shade('bg'),
  ui.dialog('sprite', width, height, '%unlock.title', [
    ui.slot('book', [28, 72, 120, 120]),
    ui.label('', [164, 76, 200, 32], '%unlock.points', theme.size.small, theme.faded, 'left'),
    ui.heading('ulp', [164, 106, 200, 44], '0', theme.size.title, theme.ink, 'left'),
    ui.label('', [164, 150, 90, 36], '%unlock.count', theme.size.small, theme.faded, 'left'),
    ui.label('number', [254, 150, 50, 36], '0', theme.size.small, theme.ink, 'right', bold=true),
    ui.label('', [304, 150, 16, 36], '/', theme.size.small, theme.ink),
    ui.label('denom', [320, 150, 50, 36], '0', theme.size.small, theme.ink, 'left', bold=true),
    ui.image('', [392, 112, 30, 30], 'common0@many'),
    ui.label('money', [426, 106, 150, 44], '0', theme.size.body, theme.ink, 'left', bold=true),
    filter('btn_all', filters[0], '%unlock.filter.all'),
    filter('btn_possible', filters[1], '%unlock.filter.possible'),
    filter('btn_unlocked', filters[2], '%unlock.filter.unlocked'),
    ui.scroller('list', [20, 284, 560, 636]),
    ui.button('btn_back', ui.centered(height - 104, 260, 84, width), '%dialog.button.close', sound='CANCEL'),
  ], y=48),
])
