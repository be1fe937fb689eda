// A row of the friend lists: who, how long ago, and what can be done.
local social = import 'social.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

// As wide as the lists but for the room of their scroll bar.
local width = 544 - theme.barRoom, height = 164;
local action(name, x, text, skin='secondary', w=156) = ui.button(name, [x, 84, w, 68], text, skin, size=theme.size.small);
// A received request has two answers side by side; they stay clear of when it was sent, on their left.
local PAIR = 122;

ui.layout([
  ui.row('row', [0, 0, width, height], [
    ui.plate('', [14, 14, 104, 104], 'well'),
    ui.slot('icon', [16, 16, 100, 100]),
    ui.heading('player_name', [132, 10, width - 144, 36], '', theme.size.body, theme.text, 'left'),
    ui.label('comment', [132, 46, width - 144, 30], '', theme.size.caption, theme.muted, 'left'),
    ui.group('lastplay_container', [8, 122], [
      ui.label('lastplay_value', [0, 0, 116, 30], '', theme.size.caption, theme.muted),
    ]),
    ui.group('request_time_container', [132, 84], [
      ui.label('', [0, 0, 140, 30], '%friend.row.requested', theme.size.caption, theme.muted, 'left'),
      ui.label('request_time_value', [0, 34, 140, 30], '', theme.size.small, theme.text, 'left'),
    ]),
    action('btn_request', width - 170, '%friend.row.request', 'primary'),
    action('btn_request_cancel', width - 170, '%friend.row.cancel'),
    action('btn_approve', width - 14 - 2 * PAIR - 10, '%friend.row.approve', 'primary', PAIR),
    action('btn_reject', width - 14 - PAIR, '%friend.row.reject', w=PAIR),
    ui.group('infoSprite', [132, 80], [
      // The row shows these already.
      ui.slot('friendicon', [-116, -64, 100, 100]) + ui.set({ alpha: 0 }),
      ui.label('friendname', [0, -70, width - 144, 36]) + ui.set({ alpha: 0 }),
      ui.label('', [0, 0, 80, 30], '%friend.info.level', theme.size.caption, theme.muted, 'left'),
      ui.heading('friendLevel', [84, 0, 50, 30], '0', theme.size.small, theme.accent, 'left'),
      ui.label('', [140, 0, 80, 30], '%friend.info.plays', theme.size.caption, theme.muted, 'left'),
      ui.heading('playnum', [220, 0, 60, 30], '0', theme.size.small, theme.text, 'left'),
      social.ranks(0, 36, width - 144),
    ]),
  ]),
])
