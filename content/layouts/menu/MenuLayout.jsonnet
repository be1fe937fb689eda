// The resident menu: the two bars over the whole canvas.
local ui = import 'ui.libsonnet';

ui.layout([
  ui.group('layoutGroup', [0, 0], [
    ui.include('_UpperMenu', [0, 0], '_UpperMenu'),
    ui.include('_LowerMenu', [0, ui.theme.height - 116], '_LowerMenu'),
  ]),
])
