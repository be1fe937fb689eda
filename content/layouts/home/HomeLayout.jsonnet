// The reading room: the sky through the window, the keeper of the library, the feature buttons down the right side
// and the event banner. The menu's bars lie over the top and the bottom.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local buttons = ui.grid([456, 220, 160, 764], columns=1, rows=5, gap=16);

// The tutorial greys out what it does not yet allow.
local feature(name, box, texture) = ui.imageButton(name, box, texture, 'OK') + ui.set({ alphaWhenDisabled: 0.5 });

ui.layout([
  ui.element('sorv.display.MultidirectionalTileScroller', 'skyScroller', { x: -theme.margin, y: 0, textureWidth: 700, textureHeight: 1136 },
             [ui.texture('bg-home1')]),
  ui.image('bg', ui.everywhere, 'bg-home0'),
  ui.element('sorv.display.SkeletonModel', 'skeletonModel', { x: 230, y: 700, resourceName: 'chara-1-character_skel' }),
  feature('btn0', buttons[0], 'home0@btn_deck'),
  feature('btn1', buttons[1], 'home0@btn_archive'),
  feature('btn4', buttons[2], 'home0@btn_item'),
  feature('btn2', buttons[3], 'home0@btn_open'),
  feature('btn3', buttons[4], 'home0@btn_create'),
  ui.group('sprite', [24, 824], [
    ui.imageButton('banner', [0, 0, 570, 110], 'bnr-000', 'SILENT'),
  ]) + ui.set({ scaleX: 0.75, scaleY: 0.75 }),
])
