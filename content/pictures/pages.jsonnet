// The pictures of the packaged web pages.
local art = import 'art.libsonnet';

{
  'rsrc/html/maintenance': art.picture(448, 448, art.group([
    art.glow(112, 112, 112),
    art.dial(112, 112, 96),
    art.icon('candle-light', 112, 110, 124),
  ], scale=2)),
}
