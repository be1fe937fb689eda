// One stamp over a player's widget: a clip for each stamp, hidden at rest, and the sender's name beneath it. The
// stamp stands centred across the widget's origin and rises above it, the name just under it: a player's picture has
// its origin at its middle, and the stamp keeps within the player's own panel, clear of its name and of the panels
// beside it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local frames = [4, 6, 8, 5, 6];
// The name's colour by the sender's place in the party.
local places = [theme.accent, '#66b3ff', '#ff8080', '#80e0a0'];

local clip(i) =
  ui.element('MovieClip', 'stamp' + i, {
    x: 0,
    y: 50,
    pivotX: 60,
    pivotY: 60,
    alpha: 0,
    touchable: false,
    textureNames: ['stamp0@' + i + '_' + step for step in [0, 1, 2]],
  }, [{ cls: 'TextureList', value: 'stamp0@' + i + '_' }, frames[i]]) + ui.tweens([
    { twname: 'show', time: 0.3, from: { alpha: 0, y: 100 }, properties: { alpha: 1, y: 50, transition: 'easeOutQuart' } },
    { twname: 'hide', time: 0.2, properties: { alpha: 0, scaleX: 1.2, scaleY: 1.2, transition: 'easeOutQuart' } },
  ]);

// How far above the widget's origin the stamp's box ends: the box spans 120 points, from 100 above to 20 below.
local RISE = 90;

ui.layout([
  ui.group('stamps', [0, -RISE], [clip(i) for i in std.range(0, std.length(frames) - 1)]),
  ui.group('nameSprite', [0, 0], [
    ui.label('name', [-80, 112 - RISE, 160, 30], '', theme.size.caption) + ui.outlined() + ui.tweens([
      { twname: 'player' + p, time: 0, properties: { rgb: theme.rgb(places[p]) } }
      for p in std.range(0, std.length(places) - 1)
    ]),
  ]) + ui.untouchable,
])
