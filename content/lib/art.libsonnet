// Drawings. A shape is an SVG element as an object; add attributes to it: `art.circle(...) { opacity: 0.5, blur: 4 }`.
// Wherever shapes are asked for, lists may nest, null is nothing and a text is raw SVG.
// A paint is '#rrggbb' or '#rrggbbaa', a list of those from top to bottom, or { stops, angle } or { stops, radial: true }.
local theme = import 'theme.libsonnet';

{
  local art = self,

  theme: theme,
  picture(width, height, shapes): { width: width, height: height, shapes: shapes },

  // Shapes. Rectangles are placed by their corner; circles, icons and texts by their centre.

  rect(x, y, width, height, fill='none', radius=0): { tag: 'rect', x: x, y: y, width: width, height: height, rx: radius, fill: fill },
  circle(x, y, radius, fill='none'): { tag: 'circle', cx: x, cy: y, r: radius, fill: fill },
  ellipse(x, y, width, height, fill='none'): { tag: 'ellipse', cx: x, cy: y, rx: width / 2, ry: height / 2, fill: fill },
  path(d, fill='none'): { tag: 'path', d: d, fill: fill },
  line(d, color, width=2): art.path(d) + art.stroke(color, width),
  // `name` is one of node_modules/@iconify-json/game-icons/icons.json.
  icon(name, x, y, size, fill=theme.gold): art.group([], x - size / 2, y - size / 2, size / 512) { icon: name, fill: fill },
  text(text, x, y, size, fill=theme.text, weight=700, anchor='middle'): {
    tag: 'text',
    text: text,
    x: x,
    y: y + size * 0.36,
    fill: fill,
    'font-family': "'M PLUS 1'",
    'font-size': size,
    'font-weight': weight,
    'text-anchor': anchor,
  },
  // Scales and turns (in degrees) about the origin, then moves. `{ clip: shapes }` cuts a group to those shapes.
  group(shapes, x=0, y=0, scale=1, rotate=0): {
    tag: 'g',
    shapes: shapes,
    transform: 'translate(' + x + ' ' + y + ') rotate(' + rotate + ') scale(' + scale + ')',
  },
  // Add it to a shape. It lies behind the fill, so it also outlines a text.
  stroke(paint, width=2): {
    stroke: paint,
    'stroke-width': width,
    'stroke-linecap': 'round',
    'stroke-linejoin': 'round',
    'paint-order': 'stroke',
  },

  // The same number from 0 to 1 for the same seed.
  random(seed): local x = std.sin(seed * 12.9898 + 4.1414) * 43758.5453; x - std.floor(x),

  // Ornaments

  // A rounded rectangle whose rim lies inside its bounds.
  box(x, y, width, height, fill, radius, rim=theme.rim, rimWidth=2):
    art.rect(x + rimWidth / 2, y + rimWidth / 2, width - rimWidth, height - rimWidth, fill, radius - rimWidth / 2)
    { stroke: rim, 'stroke-width': rimWidth },
  glow(x, y, radius, color=theme.violet, opacity=1):
    art.circle(x, y, radius, { radial: true, stops: [color, color + 'b0', color + '50', color + '14', color + '00'] })
    { opacity: opacity },
  sparkle(x, y, radius, fill=theme.gold):
    art.group(art.path('M0-10Q1.6-1.6 10 0Q1.6 1.6 0 10Q-1.6 1.6-10 0Q-1.6-1.6 0-10', fill), x, y, radius / 10),
  star(x, y, radius, fill=theme.gold):
    art.group(art.path('M0-10L2.9-4 9.5-3.1 4.8 1.5 5.9 8.1 0 5-5.9 8.1-4.8 1.5-9.5-3.1-2.9-4Z', fill), x, y, radius / 10),
  // A thin circle with ticks around it, like an astrolabe's.
  dial(x, y, radius, color=theme.brass, ticks=72): [
    art.circle(x, y, radius) { stroke: color, 'stroke-width': 1.6, opacity: 0.6 },
    art.circle(x, y, radius * 1.08) {
      stroke: color,
      'stroke-width': radius * 0.035,
      'stroke-dasharray': '1.8 ' + (radius * 1.08 * 6.2831853 / ticks - 1.8),
      opacity: 0.6,
    },
  ],
  rays(x, y, radius, color=theme.accent, count=12, turn=0): art.group(
    art.circle(0, 0, 50) {
      stroke: { radial: true, stops: [color, color + '00'] },
      'stroke-width': 100,
      'stroke-dasharray': 157.0796 / count,
    }, x, y, radius / 50, turn
  ),
  // An icon on a disc.
  medallion(name, x, y, size, color): [
    art.circle(x, y, size / 2, theme.lit(color)),
    art.icon(name, x, y, size * 0.7, '#fff8e6'),
  ],
  // An icon that stands out from whatever is behind it.
  figure(name, x, y, size, color): [
    art.icon(name, x, y + size * 0.025, size, theme.night) { opacity: 0.45 },
    art.icon(name, x, y, size, [theme.lighter(color, 0.8), theme.lighter(color, 0.15)]),
  ],
  stars(count, width, height, seed=1): [
    local at = seed * 1000 + i * 4;
    art.circle(art.random(at) * width, art.random(at + 1) * height, 0.6 + art.random(at + 2) * 1.3, '#ffeec2')
    { 'fill-opacity': 0.15 + art.random(at + 3) * 0.6 }
    for i in std.range(1, count)
  ],
  // Books that stand on a board whose top is at `y`.
  shelf(y, width, color=theme.violet, seed=1):
    local tones = [theme.mix(theme.night, color, share) for share in [0.2, 0.28, 0.38, 0.24]];
    local from(x, at) = if x > width then [] else
      local thick = 16 + std.floor(art.random(at) * 20), tall = 78 + art.random(at + 1) * 44;
      [
        art.rect(x, y - tall, thick, tall, tones[std.floor(art.random(at + 2) * 4)], 3),
        art.rect(x + 4, y - tall + 14, thick - 8, 2.5, theme.brass + '40'),
        from(x + thick + 2.5, at + 3),
      ];
    [from(-6, seed * 1000), art.rect(0, y, width, 14, theme.night)],

  // The red "!" of something new, as a picture.
  notice(size): art.picture(size, size, art.group([
    art.circle(0, 0, 17, theme.ruby) { stroke: '#fff3d0', 'stroke-width': 2 },
    art.line('M0-8V2M0 8.5V8.6', '#ffffff', 4.4),
  ], size / 2, size / 2, size / 36)),

  // A picture for the whole screen with its margins: a starry sky in the light of `color`, then `shapes`.
  backdrop(color, shapes=[], seed=1): art.picture(700, 1136, [
    art.rect(0, 0, 700, 1136, [theme.mix(theme.ground[0], theme.darker(color, 0.6), 0.5), theme.ground[1]]),
    art.glow(350, 380, 470, color, 0.62),
    art.stars(80, 700, 900, seed),
    shapes,
  ]),
}
