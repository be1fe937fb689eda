local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The elapsed time of a time-attack quest, under the enemy's name at the left.
local digits(name, x) = ui.label(name, [x, 6, 44, 40], '00', theme.size.title, theme.text, bold=true);
local mark(text, x) = ui.label('', [x, 6, 14, 40], text, theme.size.title, theme.muted, bold=true);

ui.layout([
  ui.group('sprite', [16, 70], [
    ui.drawing('plate', [0, 0, 220, 52], [
      art.box(1, 1, 218, 50, theme.panel, 26),
      art.icon('stopwatch', 28, 26, 34, theme.gold),
    ]),
    digits('min', 52),
    mark(':', 96),
    digits('sec', 110),
    mark('.', 154),
    digits('milliSec', 168),
  ]) + ui.tweens({ twname: 'appear', time: 0.5, from: { alpha: 0, x: -84 }, properties: { alpha: 1, x: 16 } }),
])
