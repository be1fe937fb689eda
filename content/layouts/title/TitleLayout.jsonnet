local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local sparkle(x, y, radius, seconds) =
  ui.drawing('', [x - radius, y - radius, 2 * radius, 2 * radius], art.sparkle(radius, radius, radius))
  + ui.pivot(radius, radius)
  + ui.sways('start', seconds, { scaleX: 0.65, scaleY: 0.65 });

local lettering(y, paint) = [art.text('VYX'[i], 46 + 94 * i, y, 106, paint, weight=800) for i in [0, 1, 2]];

local entry(name, box, icon, caption) = ui.imageButton(name, box, art.picture(box[2], box[3], [
  art.box(0, 0, box[2], box[3], theme.panel, 20),
  art.icon(icon, box[2] / 2, 43, 56),
  art.text(caption, box[2] / 2, 92, theme.size.small, weight=500),
]));

local entries = ui.grid([39, 980, 562, 118], columns=4, gap=14);

ui.layout([
  ui.background(),
  ui.group('logo', [320, 378], [
    // The glow and the dial stand still: either in motion would paint most of the screen again every frame, for a
    // change that the eye hardly sees. The life of the title is in its sparkles, motes and prompt.
    ui.image('light', [-300, -300, 600, 600], art.picture(128, 128, art.glow(64, 64, 64, '#b9a8ff')))
    + ui.set({ alpha: 0.25 }),
    // Four times one quarter, which keeps the atlas small.
    ui.group('', [0, 0], [
      ui.drawing('', [0, 0, 212, 212], art.dial(0, 0, 190)) + ui.set({ rotation: quarter * 1.5707963 })
      for quarter in [0, 1, 2, 3]
    ]),
    // The figure's own sparkles are cut off, for ones that move.
    ui.drawing('', [-128, -29, 256, 150], art.icon('spell-book', 128, 17, 280)),
    ui.drawing('', [-140, 228, 280, 96], [lettering(52, theme.night), lettering(48, theme.gold)]),
    // What moves comes after all that stands still, so that the still part of the title is one picture below every
    // change, which each changed area copies: under a mote or a sparkle lie the glow, the dial and the book, which
    // would otherwise be drawn again there every frame.
    fx.particle('', [0, 2], 'title_motes') + ui.set({ autoStart: true }),
    sparkle(-26, -74, 38, 1.7),
    sparkle(48, -122, 25, 1.1),
    sparkle(-80, -116, 17, 1.3),
    sparkle(72, -60, 17, 0.9),
  ]) + ui.tweens({ twname: 'start', time: 0.6, from: { alpha: 0 }, properties: { alpha: 1, transition: 'easeOutSine' } }),
  ui.label('', ui.centered(714, 560, 40), '%title.motto', color=theme.muted),
  ui.group('start', [0, 774], ui.label('', ui.centered(0, 560, 48), '%title.start', theme.size.title) + ui.set({ letterSpacing: 3 }))
  + ui.sways('start', 1.1, { alpha: 0.5 }),

  // It ends above the buttons, so that a touch which just misses one starts nothing.
  ui.quad('quad', [-theme.margin, 0, ui.everywhere[2], 964], theme.night, 0),
  entry('btn_manga', entries[0], 'book-cover', 'Comic'),
  entry('btn_trial', entries[1], 'three-friends', 'Guest'),
  entry('btn_migration', entries[2], 'key', 'Transfer'),
  entry('btn_info', entries[3], 'scroll-unfurled', 'News'),
])
