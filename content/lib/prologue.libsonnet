// The title's comic: how the library came to need a Reader.
local art = import 'art.libsonnet';
local comic = import 'comic.libsonnet';
local s = import 'sound.libsonnet';
local theme = art.theme;

local left = 34, right = 606, top = 36, bottom = 1030;
local ink = comic.ink, amber = theme.brass, ember = '#f06a3c';
// A panel across the page. Its upper and its lower edge are each [y at the left, y at the right].
local strip(upper, lower) = [[left, upper[0]], [right, upper[1]], [right, lower[1]], [left, lower[0]]];
local sky(color) = [theme.darker(color, 0.72), theme.darker(color, 0.3)];
local says(instrument, notes) = s.effect([s.track(instrument, notes)], level=0.26);
local sparkles(places, at=0.7) = [comic.sparkle(p[0], p[1], p[2]) { at: at + p[2] % 5 * 0.06 } for p in places];
local quill(x, y, size, turn) = comic.figure('owl', x, y, size, amber, turn, art.ellipse(0, 0, size * 0.72, size * 0.78, ['#9a6436', '#5c3820']));
local blot(x, y, size, seed) = [
  art.circle(x, y, size, ink),
  [
    local angle = i * 0.7 + seed, reach = size * (1.2 + art.random(seed + i) * 0.9), drop = size * (0.1 + art.random(seed - i) * 0.14);
    local dx = std.cos(angle), dy = std.sin(angle);
    [
      art.path('M' + (x - dy * size * 0.5) + ' ' + (y + dx * size * 0.5) + 'L' + (x + dx * reach) + ' ' + (y + dy * reach)
               + 'L' + (x + dy * size * 0.5) + ' ' + (y - dx * size * 0.5) + 'Z', ink),
      art.circle(x + dx * reach * 0.95, y + dy * reach * 0.95, drop, ink),
    ]
    for i in std.range(0, 8)
  ],
];

local theLibrary = [
  comic.step(voice=says(s.bell, 'E5:2 A5 B5 E6:4'), pieces=[
    comic.panel(strip([top, top], [590, 560]), ['#120e38', '#4a3aa6', '#c77fb4'], [
      art.stars(120, 640, 460, 3),
      art.glow(400, 300, 270, '#ffeec2', 0.5),
      art.circle(400, 300, 128, ['#fff8e0', '#f0cf94']),
      [art.circle(c[0], c[1], c[2], '#c9a86a38') for c in [[452, 250, 24], [478, 322, 15], [350, 222, 13]]],
      art.path('M0 500Q110 420 240 490T640 450V620H0Z', '#3a2c86'),
      art.rect(236, 380, 168, 150, theme.gold),
      art.icon('elven-castle', 320, 370, 340, ['#2a2068', ink]),
      art.path('M0 570Q160 540 200 512H440Q500 540 640 530V620H0Z', ink),
    ]),
    comic.figure('open-book', 112, 270, 68, amber, -18) { at: 0.4, enter: 'left', idle: 'float' },
    comic.figure('open-book', 96, 390, 44, theme.pink, 12) { at: 0.55, enter: 'left', idle: 'sink' },
    comic.figure('open-book', 548, 410, 52, theme.teal, 20) { at: 0.7, enter: 'right', idle: 'float' },
  ] + sparkles([[180, 200, 13], [560, 170, 16], [150, 340, 9]]) + [
    comic.caption(268, 96, ['At the edge of night stands Vyx,', 'the library of living books.']),
  ]),
  comic.step(voice=says(s.harp, 'C5:0.7 E5 G5 C6 E6:3'), pieces=[
    comic.panel([[left, 606], [350, 589.5], [320, bottom], [left, bottom]], sky(ember), [
      art.rays(180, 930, 330, theme.accent, 14) { opacity: 0.6 },
      art.glow(180, 900, 190, '#ffc060', 0.7),
    ]) { enter: 'left' },
    comic.figure('open-book', 178, 955, 150, amber) { at: 0.2 },
    comic.figure('wyvern', 180, 808, 170, ember) { at: 0.5, enter: 'rise', idle: 'float' },
  ] + sparkles([[72, 860, 14], [290, 890, 11], [300, 740, 13]]) + [
    comic.caption(180, 660, ['Every story here', 'breathes...']),
  ]),
  comic.step(voice=says(s.flute, 'G4:3 E4:5'), pieces=[
    comic.panel([[366, 588.5], [right, 576], [right, bottom], [336, bottom]], sky(theme.blue), [
      art.shelf(730, 640, theme.blue, 4),
      art.shelf(880, 640, theme.blue, 5),
      art.glow(470, 820, 150, '#ffc060', 0.45),
      art.rect(330, 894, 280, 140, theme.darker(theme.blue, 0.8)),
    ]) { enter: 'right' },
    quill(474, 806, 170, 7) { enter: 'fade', idle: 'breathe' },
    comic.noise('z', 520, 694, 34, theme.text) { at: 0.5, enter: 'rise', idle: 'sink' },
    comic.noise('Z', 556, 650, 50, theme.text) { at: 0.7, enter: 'rise', idle: 'float' },
    comic.caption(474, 964, ['...and old Quill', 'keeps watch.']) { at: 0.9 },
  ]),
];

local theBlot = [
  comic.step(music=9, voice=says(s.drum, '-:7 E3:1 A2:3'), pieces=[
    comic.panel(strip([top, top], [250, 286]), sky(theme.teal), [
      art.glow(130, 180, 170, '#ffc060', 0.55),
      art.rect(0, 216, 640, 80, ['#8a5a34', '#3f2616']),
      art.icon('candle-light', 110, 172, 92),
    ]),
    comic.caption(186, 82, ['Until one night...']) { at: 0.2 },
    comic.piece(410, 234, 330, 80, art.group(blot(0, 0, 76, 2)) { transform: 'scale(1 0.22)' }) { at: 0.8 },
    comic.figure('quill-ink', 268, 190, 120, theme.rim, 62) { at: 0.35, enter: 'topple' },
    comic.noise('SPLOT!', 470, 130, 54) { at: 0.8 },
  ]),
  comic.step(shake=0.6, voice=says(s.buzz, '-:4 D3:2 C#3 G2:6'), pieces=[
    comic.panel(strip([266, 302], [740, 706]), ['#3a0f2c', '#b8323c'], [
      art.rays(220, 520, 560, '#ff9060', 18) { opacity: 0.7 },
      art.glow(220, 520, 240, '#ffb070', 0.9),
      blot(50, 730, 70, 5),
      blot(590, 700, 84, 9),
      blot(600, 310, 36, 14),
      blot(330, 740, 44, 21),
    ]),
    comic.piece(204, 520, 380, 380, [
      art.icon('spectre', 0, 0, 350, '#ffd0a0') { blur: 5 },
      art.icon('spectre', 0, 0, 350, ['#3a2466', theme.night]),
    ]) { enter: 'slam', idle: 'breathe' },
    comic.balloon(468, 394, ['I am the Blot!', 'Let every answer', 'drown in ink!'], [-92, 92], 24, theme.night, '#ffd9cf', '#ff9c8c') { at: 0.9 },
  ]),
  comic.step(voice=says(s.horn, 'A3:1 Bb3 A3 Eb4:3'), pieces=[
    comic.panel(strip([756, 722], [bottom, bottom]), sky(theme.purple), [
      art.shelf(1020, 640, theme.purple, 7),
      [art.glow(x, 850, 130, theme.red, 0.6) for x in [130, 320, 510]],
    ]) { enter: 'rise' },
    comic.figure('evil-book', 126, 858, 140, theme.green, -10) { at: 0.3, idle: 'sway' },
    comic.figure('wyvern', 320, 846, 160, ember) { at: 0.45, idle: 'breathe' },
    comic.figure('werewolf', 514, 846, 140, theme.blue, 6) { at: 0.6, idle: 'sway' },
    comic.noise('?', 214, 800, 54, turn=-14) { at: 0.7, idle: 'sink' },
    comic.noise('?', 424, 784, 54, turn=14) { at: 0.8, idle: 'float' },
    comic.caption(320, 982, ['The books lost their wits, and ran wild.']) { at: 0.9 },
  ]),
];

local answer(text, x, chosen) = comic.piece(x, 622, 236, 72, [
  art.box(-116, -32, 232, 64, if chosen then theme.gold else theme.panel, 18, if chosen then '#fff3c4' else theme.rim),
  art.text(text, 0, 0, 27, if chosen then theme.ink else theme.text),
]);

local theAnswer = [
  comic.step(voice=says(s.flute, 'G5:1 E5:2 -:1 C5:1 E5 A5:3'), pieces=[
    comic.panel(strip([top, top], [350, 322]), sky(theme.blue), [
      art.rays(150, 200, 520, '#bfe2ff', 20) { opacity: 0.45 },
      art.glow(150, 200, 170, '#bfe2ff', 0.5),
    ]) { enter: 'left' },
    quill(156, 196, 220, -6) { enter: 'rise', idle: 'sway' },
    comic.balloon(432, 170, ['Hoo! Only a true', 'answer can bring a', 'book to its senses!'], [-176, 24]),
  ]),
  comic.step(voice=says(s.bell, '-:11 E6:1 C6:4'), pieces=[
    comic.panel(strip([366, 338], [680, 704]), sky(theme.violet), [art.group(art.stars(60, 640, 360, 8), 0, 340), art.glow(320, 520, 320, theme.violet)]) { enter: 'right' },
    comic.piece(320, 478, 510, 190, [
      art.box(-250, -66, 500, 144, theme.parchment, 20, amber, 3),
      art.rect(-228, -86, 140, 38, theme.blue, 19),
      art.text('Science', -158, -67, 22, '#ffffff'),
      art.text('Which planet has', 0, -12, 29, theme.ink),
      art.text('the shortest day?', 0, 28, 29, theme.ink),
    ]),
    answer('Mercury', 192, false) { at: 0.55 },
    answer('Jupiter', 448, false) { at: 0.65 },
    answer('Jupiter', 448, true) { at: 1.1, enter: 'slam' },
  ] + sparkles([[566, 584, 21], [338, 660, 13], [584, 640, 10]], 1.25)),
  comic.step(voice=says(s.musicBox, 'C5:1 E5 G5 C6 E6:4'), pieces=[
    comic.panel(strip([696, 720], [bottom, bottom]), ['#c9743a', '#5b2a5e'], [
      art.rays(460, 880, 500, '#fff0b0', 16) { opacity: 0.6 },
      art.glow(460, 880, 200, '#fff0b0', 0.8),
    ]) { enter: 'rise' },
    comic.piece(466, 876, 240, 290, art.group([
      art.rect(-84, -112, 186, 236, theme.parchment[0], 8) + art.stroke(ink, 6),
      art.rect(-98, -122, 190, 236, theme.lit('#8c2f3c'), 10) + art.stroke(ink, 6),
      art.rect(-72, -106, 148, 204, 'none', 6) + art.stroke(amber, 3),
      art.rect(-88, -122, 4, 236, ink + '60'),
      art.icon('wyvern', 2, -4, 124),
    ], rotate=7)) { idle: 'float' },
  ] + sparkles([[338, 770, 17], [580, 770, 13], [350, 990, 11]]) + [
    comic.caption(194, 872, ['Answer well, and', 'the book will fight', 'at your side.']),
  ]),
];

local theReader = [
  comic.step(music=7, pieces=[
    comic.panel(strip([top, top], [bottom, bottom]), theme.ground, [
      art.rays(320, 440, 620, theme.rim, 18) { opacity: 0.35 },
      art.glow(320, 440, 380),
      art.stars(130, 640, 900, 11),
      art.shelf(1020, 640, theme.violet, 2),
    ]),
    comic.caption(320, 100, ['Now the library is calling', 'for Readers, brave and curious.']) { at: 0.3 },
  ] + [
    local job = theme.jobs[i];
    comic.piece(110 + 140 * i, if i % 3 == 0 then 690 else 740, 130, 190, [
      art.circle(0, 0, 61, theme.gold),
      art.medallion(job.icon, 0, 0, 114, job.color),
      art.text(job.name, 0, 80, 23),
    ]) { at: 0.7 + 0.18 * i }
    for i in std.range(0, 3)
  ]),
  comic.step(voice=says(s.horn, 'C5:1 C5 G5:2 C6:6'), pieces=[
    comic.dial(320, 410, 186),
    comic.piece(320, 410, 380, 380, art.glow(0, 0, 190, '#ffd977', 0.45)) { idle: 'breathe', blend: 'additive' },
    comic.piece(320, 400, 270, 270, art.icon('spell-book', 0, 0, 260)) { at: 0.4, enter: 'rise', idle: 'float' },
  ] + sparkles([[96, 260, 18], [548, 300, 22], [84, 520, 12], [560, 540, 14]]) + [
    comic.noise('Your story', 320, 890, 52, turn=0) { at: 0.9, enter: 'rise' },
    comic.noise('begins here.', 320, 954, 52, turn=0) { at: 1.1, enter: 'rise' },
  ]),
];

{ name: 'prologue', music: 1, pages: [theLibrary, theBlot, theAnswer, theReader] }
