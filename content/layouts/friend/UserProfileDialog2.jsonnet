local profile = import 'profile.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = profile.width;
local pair = ui.grid([40, 600, width - 80, 88], columns=2);
local single = ui.centered(600, 300, 88, width);

profile.dialog(730, [
  profile.stat('lastplay_value', [40, 478, 240], '%friend.info.lastplay'),
  ui.label('label_requestTime', [300, 478, 260, 28], '%friend.row.requested', theme.size.caption, theme.faded, 'left'),
  ui.heading('request_time_value', [300, 506, 260, 36], '-', theme.size.small, theme.ink, 'left'),
  ui.button('btn_request', single, '%friend.row.request', 'primary'),
  ui.button('btn_request_cancel', single, '%friend.row.cancel'),
  ui.button('btn_approve', pair[0], '%friend.row.approve', 'primary'),
  ui.button('btn_reject', pair[1], '%friend.row.reject'),
  ui.button('btn_remove', single, '%profile.remove', 'danger'),
  profile.talk,
])
