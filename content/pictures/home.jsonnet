// The reading room, whose tall window lets the drifting sky through, and the sky itself.
local art = import 'art.libsonnet';
local theme = art.theme;

local wall = '#2a2168';
local window = 'M170 760V300A180 180 0 0 1 530 300V760Z';

local room = art.picture(700, 1136, [
  // The room is cut around the window, through which the sky below it shows.
  art.path('M0 0H700V1136H0Z' + window, [theme.darker(wall, 0.2), theme.ground[1]]) { 'fill-rule': 'evenodd' },
  [
    art.group(art.shelf(y, 140, theme.violet, x + y), x) { clip: art.rect(0, 0, 140, 1136) }
    for x in [0, 560]
    for y in [150, 300, 450, 600, 750]
  ],
  art.line('M350 120V760M170 440H530M170 610H530', theme.darker(wall, 0.5), 8),
  art.line(window, theme.brass + 'a0', 5),
  art.rect(0, 760, 700, 376, [theme.darker(wall, 0.35), theme.night]),
  art.rect(0, 760, 700, 3, theme.brass + '60'),
  art.path('M170 763H530L690 1136H10Z', [theme.lighter(theme.violet) + '30', theme.violet + '00']),
  art.ellipse(260, 905, 380, 60, theme.night + '90'),
  [[art.glow(x, 700, 110, '#ffc060', 0.45), art.icon('candle-light', x, 716, 80)] for x in [110, 590]],
]);

local sky = art.picture(700, 1136, [
  art.rect(0, 0, 700, 1136, ['#3b2f8c', '#6a4aa8', theme.ground[1]]),
  art.glow(180, 360, 260, '#b9a8ff', 0.35),
  art.glow(540, 520, 200, '#ff9cc8', 0.22),
  art.stars(120, 700, 900, 19),
  art.group([art.circle(0, 0, 44, ['#fff8e0', '#f0d9a0']), art.circle(-12, -10, 9, '#c9a86a40'), art.circle(14, 12, 11, '#c9a86a40')], 470, 250),
]);

{
  'bg-home0': room,
  'bg-home1': sky,
  // What home's banner shows before a banner of its own has loaded.
  'bnr-000': art.picture(570, 110, [
    art.box(0, 0, 570, 110, theme.panel, 20, theme.brass, 3),
    art.icon('scroll-unfurled', 70, 55, 72),
    art.text('Library news', 320, 68, 34),
  ]),
}
