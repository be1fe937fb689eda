// The look of the game, a library at night. A pair of colours is a gradient from top to bottom.
{
  // The design canvas. A wide screen shows `margin` more at each side.
  width: 640,
  height: 1136,
  margin: 30,
  // A list's scroll bar floats over its right edge: rows leave it this much room there.
  barRoom: 16,

  ground: ['#231d52', '#0e0c26'],
  panel: ['#3d3486', '#272059'],
  parchment: ['#fbf3de', '#e9d8b0'],
  gold: ['#ffe9a3', '#dc9f2e'],
  ruby: ['#e8705f', '#a8323c'],

  night: '#0b091f',
  violet: '#5a4cc0',
  rim: '#8f83dc',
  brass: '#e8b84a',

  // Texts: `text`, `muted` and `accent` on the dark; `ink` and `faded` on parchment.
  text: '#f6ecd4',
  muted: '#bdb4ec',
  accent: '#ffd977',
  ink: '#2b1d0e',
  faded: '#75603c',

  red: '#e2604f',
  green: '#55b87a',
  blue: '#4c9be3',
  purple: '#b974dc',
  orange: '#f0993e',
  teal: '#3fbdb8',
  pink: '#ee7fae',

  size: { caption: 20, small: 22, body: 26, button: 28, title: 32, display: 56 },

  jobs: [
    { key: 'brave', name: 'Knight', icon: 'visored-helm', mark: 'broadsword', color: $.red },
    { key: 'love', name: 'Healer', icon: 'woman-elf-face', mark: 'hearts', color: $.green },
    { key: 'logic', name: 'Mage', icon: 'wizard-face', mark: 'round-star', color: $.blue },
    { key: 'strange', name: 'Rogue', icon: 'hood', mark: 'crescent-blade', color: $.purple },
  ],

  rarities: [
    { name: 'Paperback', metal: ['#c9a583', '#7d5a3c'] },
    { name: 'Hardcover', metal: ['#f1f4fa', '#8e9ab4'] },
    { name: 'First Edition', metal: ['#a9e4ff', '#3d86d6'] },
    { name: 'Illuminated', metal: $.gold },
    { name: 'Legendary', metal: { stops: ['#ffe9a3', '#ff8fc0', '#a98bff', '#7fe6e0'], angle: 60 } },
  ],

  // The nine-slice skins of the atlas ui0, each a square: `corner` points stay as they are at every edge, and
  // `stretch` lie between them. `onLight` skins take ink, the others light text.
  skins: {
    [skin[0]]: { corner: skin[1], stretch: 24, side: 2 * skin[1] + 24, onLight: std.length(skin) > 2 }
    for skin in [
      ['panel', 22],
      ['selected', 22],
      ['well', 18],
      ['row', 18],
      ['bar', 8],
      ['card', 22, 'light'],
      ['dialog', 40, 'light'],
      ['inset', 18, 'light'],
      ['input', 18, 'light'],
      ['primary', 24, 'light'],
      ['secondary', 24],
      ['danger', 24],
      ['tab', 20],
      ['tabOn', 20],
      ['round', 16],
      ['outline', 22],
      ['halo', 40],
      ['clear', 2],
    ]
  },

  rgb: std.native('rgb'),
  // `share` 0 gives the first colour, 1 the second.
  mix: std.native('mix'),
  lighter(color, share=0.4): $.mix(color, '#ffffff', share),
  darker(color, share=0.4): $.mix(color, $.night, share),
  // A gradient that looks like `color` under a light from above.
  lit(color): [$.lighter(color, 0.3), $.darker(color, 0.18)],
}
