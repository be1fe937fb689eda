local ui = import 'ui.libsonnet';

// The rank-up screen, laid over the result: the banner, then the dialog.
local hides = ui.tweens({ twname: 'hide', time: 0.3, properties: { alpha: 0 } });

ui.layout([
  ui.include('RankupSkit', [0, 0], '_RankupSkit') + hides,
  ui.include('RankupDialog', [0, 0], '_RankupDialog') + hides,
])
