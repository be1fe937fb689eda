local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The panel behind the quiz options, across the lower half of the screen. Its shade changes only from top to bottom,
// so a narrow strip of it is stretched across: the whole picture would hold 5 MiB.
local width = theme.width + 2 * theme.margin;
local strip = 8;

ui.layout([
  ui.image('quizBG', [-theme.margin, 560, width, 440], art.picture(strip, 440, [
    art.rect(0, 0, strip, 440, [theme.panel[1], theme.night], 0) + { opacity: 0.55 },
  ])) + ui.tweens([
    { twname: 'start', time: 0.3, from: { alpha: 0, y: 600 }, properties: { alpha: 1, y: 560 } },
    { twname: 'appear', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1, y: 560 } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
    { twname: 'move3', time: 0.5, properties: { y: 480, transition: 'easeOutQuart' } },
  ]),
])
