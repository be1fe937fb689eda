local art = import 'art.libsonnet';
local theme = art.theme;

local shelves(color) = [art.shelf(958, 700, color, 1), art.shelf(1110, 700, color, 2), art.rect(0, 1110, 700, 26, theme.night)];

local moon(x, y, radius) = [
  art.glow(x, y, radius * 3, '#ffeec2', 0.3),
  art.circle(x, y, radius, ['#fff8e0', '#f0d9a0']),
  [art.circle(x + radius * at[0], y + radius * at[1], radius * at[2], '#c9a86a40') for at in [[-0.3, -0.25, 0.2], [0.35, 0.2, 0.26], [-0.2, 0.5, 0.12]]],
];

// Tall windows full of sky between two walls of books.
local hall(color) =
  local window = 'M190 700V290A160 160 0 0 1 510 290V700Z';
  art.backdrop(color, [
    moon(420, 270, 40),
    art.path('M0 0H700V1136H0Z' + window, [theme.darker(color, 0.74), theme.ground[1]]) { 'fill-rule': 'evenodd' },
    [
      art.group(art.shelf(y, 150, color, x + y), x) { clip: art.rect(0, 0, 150, 1136) }
      for x in [0, 550]
      for y in [140, 280, 420, 560, 700]
    ],
    art.line('M350 130V700M190 380H510M190 540H510', theme.darker(color, 0.78), 7),
    art.line(window, theme.brass + '90', 4),
    art.rect(0, 700, 700, 436, [theme.darker(color, 0.66), theme.night]),
    art.rect(0, 700, 700, 3, theme.brass + '50'),
    art.path('M190 703H510L660 1080H40Z', [theme.lighter(color) + '38', color + '00']),
    [[art.glow(x, 650, 110, '#ffc060', 0.4), art.icon('candle-light', x, 664, 76)] for x in [150, 550]],
  ]);

// Two ranges of hills, with `landmark` on the far one and `plant` along the near one.
local land(color, landmark, plant, seed) =
  local far = theme.darker(color, 0.76), near = theme.darker(color, 0.87);
  art.backdrop(color, seed=seed, shapes=[
    moon(110 + 480 * art.random(seed), 150, 34),
    art.icon(landmark, if seed % 2 == 0 then 150 else 550, 440, 230, far),
    art.path('M0 520Q150 480 330 535T700 505V1136H0Z', far),
    [art.icon(plant, at[0], 615 - at[1] * 0.44, at[1], near) for at in [[40, 190], [170, 110], [545, 100], [665, 180]]],
    art.path('M0 590Q200 575 350 605T700 585V1136H0Z', [near, theme.night]),
    art.stars(14, 700, 760, seed + 50),
  ]);

{
  'bg-night': art.backdrop(theme.violet, shelves(theme.violet)),
  'bg-sky': art.backdrop(theme.violet),
  'bg-opening': hall('#6a50b8') { remote: true },

  // The places of quests and talks. The later ones are downloaded.
  'bg-background001': hall('#4a62c8'),
  'bg-background002': land('#2f9a78', 'holy-oak', 'pine-tree', 2),
  'bg-background003': land('#c8553e', 'volcano', 'dead-wood', 3),
  'bg-background004': land('#3a8ad0', 'lighthouse', 'coral', 4),
  'bg-background005': land('#c89040', 'great-pyramid', 'palm-tree', 5) { remote: true },
  'bg-background006': land('#9a50c8', 'castle', 'crystal-growth', 6) { remote: true },
  'bg-background007': land('#70a8d8', 'observatory', 'pine-tree', 7) { remote: true },
}
