local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The elapsed time of a time-attack quest, at the top between the exit button and the front enemy's bars: below it
// runs the log's line, and the side enemies' names come no higher than that line.
local digits(name, x) = ui.label(name, [x, 6, 30, 40], '00', theme.size.body, theme.text, bold=true);
local mark(text, x) = ui.label('', [x, 6, 10, 40], text, theme.size.body, theme.muted, bold=true);
local x = 92, width = 146, height = 52;
// The counter moves its whole picture down by its own height when it is made.
local y = 44 - height;

ui.layout([
  ui.group('sprite', [x, y], [
    ui.drawing('plate', [0, 0, width, height], [
      art.box(1, 1, width - 2, height - 2, theme.panel, 26),
      art.icon('stopwatch', 20, 26, 26, theme.gold),
    ]),
    digits('min', 36),
    mark(':', 66),
    digits('sec', 76),
    mark('.', 106),
    digits('milliSec', 114),
  ]) + ui.tweens({ twname: 'appear', time: 0.5, from: { alpha: 0, x: x - 100 }, properties: { alpha: 1, x: x } }),
])
