// Five options under the question; each player sends one off to the left, and the one left over is the answer.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';

local top = 374, step = 84;

ui.layout([
  collabo.question([20, 150, 600, 210]),
  ui.group('OptionGroup', [0, 0], [
    collabo.option(n, 5, [20, top + n * step, 600, 76], top + 2 * step, marks=false) for n in std.range(0, 4)
  ]),
])
