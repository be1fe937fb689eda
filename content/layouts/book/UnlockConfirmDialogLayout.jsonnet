// Asks before an unlock, with the points and coins before and after it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600, height = 800;
// The step's tile, as in the list, above the amounts.
local tile = [(width - 178) / 2, 80], below = 478;
local amounts(name, x, caption) = ui.group(name, [x, below], [
  ui.label('', [0, 0, 230, 32], caption, theme.size.small, theme.faded),
  ui.image('', [20, 40], 'common0@pp'),
  ui.label('ulp', [60, 36, 170, 40], '0', theme.size.body, theme.ink, 'left', bold=true),
  ui.image('', [20, 84, 30, 30], 'common0@many'),
  ui.label('money', [60, 80, 170, 40], '0', theme.size.body, theme.ink, 'left', bold=true),
]);

ui.layout([
  ui.shade('quad'),
  ui.dialog('dialogSprite', width, height, '%unlock.confirm.title', [
    ui.include('UnlockListItem', tile, '_UnlockListItem'),
    amounts('before', 40, '%unlock.confirm.before'),
    ui.icon('', [270, below + 40, 60, 60], 'next', theme.faded),
    amounts('after', 330, '%unlock.confirm.after'),
    ui.button('btn_unlock', [40, height - 130, 250, 88], '%unlock.confirm.unlock', 'primary'),
    ui.button('btn_close', [width - 290, height - 130, 250, 88], '%dialog.button.cancel', sound='CANCEL'),
  ]),
])
