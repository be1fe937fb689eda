// Five options under the question; each player sends one off to the left, and the one left over is the answer.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';

local top = 580, step = 94;

ui.layout([
  collabo.question([20, 320, 600, 240]),
  ui.group('OptionGroup', [0, 0], [
    collabo.option(n, 5, [20, top + n * step, 600, 84], top + 2 * step, marks=false) for n in std.range(0, 4)
  ]),
])
