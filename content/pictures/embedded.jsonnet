// What the engine shows before anything can be loaded, at two pixels to the point.
local art = import 'art.libsonnet';
local theme = art.theme;
local fine(width, height, shapes) = art.picture(2 * width, 2 * height, art.group(shapes, scale=2));

local frames = 8;
// Its right 20 points lie beyond the canvas.
local indicator(frame) = fine(150, 110, [
  art.glow(55, 55, 55, theme.night, 0.8),
  art.icon('open-book', 55, 55, 44),
  [
    local angle = 6.2831853 * i / frames, age = (frame - i + frames) % frames;
    art.sparkle(55 + 39 * std.sin(angle), 55 - 39 * std.cos(angle), 10 - age * 0.8) { opacity: 1 - age / (frames + 1) }
    for i in std.range(0, frames - 1)
  ],
]);

{
  ['embedded/loading_' + frame]: indicator(frame)
  for frame in std.range(0, frames - 1)
} + {
  'embedded/LoadingTips': fine(640, 175, [
    art.rect(0, 0, 640, 175, theme.parchment),
    art.line('M0 2H640M0 173H640', theme.brass, 4),
    art.icon('candle-light', 35, 87, 44, theme.faded),
  ]),
  // A tile of the bands beside the canvas on a wide screen.
  'embedded/pat': fine(128, 96, [
    art.rect(0, 0, 128, 96, theme.night),
    art.icon('open-book', 32, 24, 30, theme.ground[0]),
    art.sparkle(96, 24, 6, theme.ground[0]),
    art.sparkle(32, 72, 6, theme.ground[0]),
    art.icon('quill-ink', 96, 72, 30, theme.ground[0]),
  ]),
}
