// Drawn in the canvas with its margins. The page covers all below "topImage".
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = ui.everywhere[2];
local bar(name, y, height) =
  ui.image(name, [0, y, width, height], { cls: 'NineSlice', textureName: 'webview0@frame', scaleRatio: [1 / 3, 1 / 18, 1 / 3, 16 / 18] });
// A mark of 40 points at (x, 16), in a face that is large enough for a finger.
local button(name, x) = ui.imageButton(name, [x - 16, 0, 72, 72], ui.art.picture(72, 72, ui.iconShape(name, 36, 35, 48, theme.gold)), 'SILENT');

ui.layout([
  ui.quad('ground', [0, 0, width, theme.height], theme.ground[1]),
  bar('topImage', 0, 72),
  bar('bottomImage', 1066, 70) + ui.hidden,
  ui.icon('', ui.centered(13, 44, 44, width), 'spell-book'),
  button('back', 90),
  button('close', 570),
])
