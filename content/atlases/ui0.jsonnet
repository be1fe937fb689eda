// The skins of lib/ui.libsonnet.
local art = import 'art.libsonnet';
local theme = art.theme;

// Each takes the skin's side and `stretched`, which keeps a gradient out of the corners so that it stays even at any size.
local button(fill, rim, shade) = function(side, stretched) [
  art.rect(0, 5, side, side - 5, shade, 19),
  art.box(0, 0, side, side - 5, [[0.05, fill[0]], [0.95, fill[1]]], 19, rim),
];
local plate(fill, radius, rim, rimWidth=2) = function(side, stretched)
  art.box(0, 0, side, side, if std.isArray(fill) then stretched(fill) else fill, radius, rim, rimWidth);

local drawings = {
  panel: plate(theme.panel, 20, theme.rim + 'b0'),
  selected: plate(['#4d42a6', '#2f276c'], 20, theme.brass, 5),
  well: plate(theme.night + 'b8', 16, '#8f83dc30', 1.5),
  row: plate(['#393180', '#2b2463'], 16, '#7d71cc70', 1.5),
  bar: function(side, stretched) art.rect(0, 0, side, side, stretched(['#17133bf4', '#0b091ff4'])),
  card: plate(theme.parchment, 20, theme.brass, 2.5),
  dialog: function(side, stretched) [
    plate(theme.parchment, 26, theme.brass, 4)(side, stretched),
    art.box(12, 12, side - 24, side - 24, 'none', 16, '#b8904680', 1.5),
    [art.sparkle(x, y, 6, '#c59a48') for x in [26, side - 26] for y in [26, side - 26]],
  ],
  inset: plate('#8a64201c', 16, '#8a642040', 1.5),
  // As white as the background that a text input brings along.
  input: plate('#ffffff', 16, '#b08d4c'),
  primary: button(theme.gold, '#fff2c4', '#4a2c0a70'),
  secondary: button(['#4a3fa0', '#2a235f'], theme.rim, '#08061a60'),
  danger: button(theme.ruby, '#ffb4a0', '#30081060'),
  tab: plate(['#2b2463', '#1c1745'], 18, '#7d71cc70', 1.5),
  tabOn: plate({ stops: ['#7466e0', '#4a3fa8'] }, 18, theme.brass),
  round: function(side, stretched) art.rect(0, 0, side, side, '#ffffff', 16),
  outline: plate('none', 20, '#ffffff', 4),
  halo: function(side, stretched) art.rect(20, 20, side - 40, side - 40, '#ffffff', 16) { blur: 7 },
  clear: function(side, stretched) [],
};

local skin(name) =
  local side = theme.skins[name].side, corner = theme.skins[name].corner / side;
  art.picture(side, side, drawings[name](side, function(fill) [[corner, fill[0]], [1 - corner, fill[1]]]));

{
  regions: { [name]: skin(name) for name in std.objectFields(theme.skins) } {
    // White, to be tinted.
    white: art.picture(8, 8, art.rect(0, 0, 8, 8, '#ffffff')),
    disc: art.picture(64, 64, art.circle(32, 32, 32, '#ffffff')),
    glow: art.picture(96, 96, art.glow(48, 48, 48, '#ffffff')),
    sparkle: art.picture(48, 48, art.sparkle(24, 24, 24, '#ffffff')),
  },
}
