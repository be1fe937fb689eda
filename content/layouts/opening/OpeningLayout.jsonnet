local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';

ui.layout([
  ui.background('bg-opening'),
  fx.particle('', [320, 620], 'motes') + ui.set({ autoStart: true }),
  ui.quad('filter2', ui.everywhere, '#000000', 0.3),
])
