local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

// A picture that is drawn about its own origin, and turns and scales about it.
local around(name, x, y, size, shapes) =
  ui.drawing(name, [x - size / 2, y - size / 2, size, size], art.group(shapes, size / 2, size / 2))
  + ui.pivot(size / 2, size / 2);

local sparkle(x, y, radius, seconds) =
  around('', x, y, 2 * radius, art.sparkle(0, 0, radius))
  + ui.sways('start', seconds, { scaleX: 0.6, scaleY: 0.6, alpha: 0.7 });

local entry(name, box, icon, caption) = ui.imageButton(name, box, art.picture(box[2], box[3], [
  art.box(0, 0, box[2], box[3], theme.panel, 20),
  art.icon(icon, box[2] / 2, 43, 56),
  art.text(caption, box[2] / 2, 92, theme.size.small, weight=500),
]));

local entries = ui.grid([38, 980, 564, 118], columns=4, gap=14);

ui.layout([
  ui.background(),
  ui.group('logo', [320, 378], [
    ui.image('light', [-300, -300, 600, 600], art.picture(128, 128, art.glow(64, 64, 64, '#b9a8ff')))
    + ui.set({ alpha: 0.3 }) + ui.sways('start', 1.5, { alpha: 0.1 }),
    around('', 0, 0, 424, art.dial(0, 0, 190)) + ui.spins('start', 120),
    around('', 0, 44, 250, art.icon('open-book', 0, 0, 250)),
    sparkle(-26, -88, 34, 1.7),
    sparkle(50, -128, 22, 1.1),
    sparkle(-82, -122, 15, 1.3),
    sparkle(74, -72, 15, 0.9),
    ui.drawing('', [-160, 222, 320, 108], [
      [art.text(letter[0], letter[1], y, 106, paint, weight=800) for letter in [['V', 66], ['Y', 160], ['X', 254]]]
      for y in [58, 54]
      for paint in [if y == 54 then theme.gold else theme.night]
    ]),
    fx.particle('', [0, -20], 'motes') + ui.set({ autoStart: true }),
  ]) + ui.sways('start', 2, { y: 384 }),
  ui.label('', ui.centered(714, 560, 40), '%title.motto', color=theme.muted),
  ui.group('start', [0, 786], ui.label('', ui.centered(0, 560, 48), '%title.start', theme.size.title) + ui.set({ letterSpacing: 3 }))
  + ui.sways('start', 1.1, { alpha: 0.35 }),

  // It ends above the buttons, so that a touch which just misses one starts nothing.
  ui.quad('quad', [-theme.margin, 0, ui.everywhere[2], 964], theme.night, 0),
  entry('btn_manga', entries[0], 'book-cover', 'Comic'),
  entry('btn_trial', entries[1], 'three-friends', 'Guest'),
  entry('btn_migration', entries[2], 'key', 'Transfer'),
  entry('btn_info', entries[3], 'scroll-unfurled', 'News'),
])
