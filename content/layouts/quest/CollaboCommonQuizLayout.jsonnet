// The question that every player answers once: the card, and four options under it.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';

local top = 386, step = 102;

ui.layout([
  collabo.question([20, 150, 600, 220]),
  ui.group('OptionGroup', [0, 0], [
    collabo.option(n, 4, [20, top + n * step, 600, 92], top) for n in std.range(0, 3)
  ]),
])
