// The rooms of a zone or a story: the area's ground and name, and the pages that move over them.
local ui = import 'ui.libsonnet';

ui.layout([
  // The rooms show their area's own ground in it, once loaded.
  ui.background('assets-dot'),
  ui.quad('', ui.everywhere, ui.theme.night, 0.45),
  ui.slot('areaName', ui.centered(20, 420, 72)),
  ui.button('btn_ranking', [520, 20, 100, 72], '%matching.ranking') + ui.hidden,
  ui.group('pageContainer', [0, 0]),
])
