// The world map: its ground, the medallion of each zone with its name, and the entries around the map.
local art = import 'art.libsonnet';
local theme = art.theme;

// The map is as tall as the canvas, and the first group of zones fills its middle screen: the map opens on its middle,
// the second group lies to the right of it and the third to the left, beyond the first zone.
local mapWidth = 1760, mapHeight = 1136;
// A wide screen shows a strip beyond each side of the canvas. The scroller stops with the map's right edge on the
// screen's, but its left edge may rest a little inside the screen's: so much more night lies left of the zones, as
// the layout places the picture.
local bleed = 30;
// The middle of each zone's medallion on the map, along the path in its order from left to right.
local stops = [[bleed + stop[0], stop[1]] for stop in [
  [120, 318], [290, 528], [460, 318], [680, 528], [830, 318], [970, 528], [1100, 318], [1340, 528], [1510, 318],
  [1650, 528],
]];
local path = 'M%d %d' % stops[0] + std.join('', [
  local from = stops[i - 1], to = stops[i], middle = std.floor((from[0] + to[0]) / 2);
  ' C%d %d %d %d %d %d' % [middle, from[1], middle, to[1], to[0], to[1]]
  for i in std.range(1, std.length(stops) - 1)
]);
// Each medallion is captioned with its zone's own name, the one that the requirement balloons and the rooms give it.
local zoneName = { [std.toString(z.id)]: z.name for z in (import 'zones.libsonnet').zones };
// The zones in map order: [id, icon, caption, colour].
local zones = [
  [z[0], z[1], zoneName[std.toString(z[0])], z[2]]
  for z in [
    [1, 'candle-light', theme.gold[1]],
    [2, 'bookshelf', theme.violet],
    [3, 'scroll-unfurled', theme.teal],
    [4, 'lantern', theme.orange],
    [5, 'fire-ring', theme.red],
    [6, 'wave-crest', theme.blue],
    [7, 'lantern', theme.pink],
    [8, 'hourglass', theme.orange],
    [9, 'crystal-ball', theme.purple],
    [10, 'telescope', theme.teal],
  ]
];
local medallion(icon, caption, color) = art.picture(200, 200, [
  art.glow(100, 78, 80, color, 0.55),
  art.circle(100, 78, 62, [theme.panel[0], theme.night]) + art.stroke(theme.brass, 4),
  art.circle(100, 78, 52, 'none') + art.stroke(color, 3),
  art.icon(icon, 100, 78, 64),
  art.box(8, 150, 184, 44, [theme.panel[0], theme.panel[1]], 22, theme.brass, 2),
  art.text(caption, 100, 172, if std.length(caption) > 12 then 19 else 22, theme.text),
]);
local entry(icon, caption, fill=theme.panel) = art.picture(136, 136, [
  art.box(2, 2, 132, 132, fill, 26, theme.brass, 2.5),
  art.icon(icon, 68, 56, 62, if fill == theme.gold then theme.ink else theme.gold),
  art.text(caption, 68, 118, 22, if fill == theme.gold then theme.ink else theme.text),
]);

{
  regions: {
    map: art.picture(bleed + mapWidth, mapHeight, [
      art.rect(0, 0, bleed + mapWidth, mapHeight, theme.ground),
      art.glow(bleed + 290, 460, 340, theme.violet, 0.3),
      art.glow(bleed + 880, 450, 380, theme.violet, 0.35),
      art.glow(bleed + 1480, 460, 340, theme.violet, 0.3),
      art.stars(80, bleed + mapWidth, 640, 7),
      art.shelf(900, bleed + mapWidth, theme.violet, 3),
      art.shelf(1010, bleed + mapWidth, theme.panel[1], 5),
      art.line(path, theme.brass + '80', 6),
    ] + [art.circle(stop[0], stop[1], 14, theme.night) + art.stroke(theme.brass + '80', 4) for stop in stops]),
    btn_story: entry('open-book', 'Story', theme.gold),
    btn_enterNum: entry('key', 'Room No.'),
    btn_ranking: entry('podium', 'Ranking'),
    btn_smalltalk: entry('chat-bubble', 'Talk'),
  } + {
    ['zone' + z[0]]: medallion(z[1], z[2], z[3])
    for z in zones
  } + {
    // The character of a small talk, on a disc that covers the talk entry's own sign.
    ['btn_chara' + c.id]: art.picture(68, 68, art.medallion(c.icon, 34, 34, 66, c.color))
    for c in import 'characters.libsonnet'
  },
}
