// The world map: a scroller over the map with the button of each zone, whose index in the scroller is its zone id,
// and the story, room number, ranking and small-talk entries below it. The menu's bars lie over the top and the bottom.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

// Where each zone's medallion sits on the map, by zone id. The map opens on its middle, where the first group lies;
// the second group is to the right of it and the third to the left. The lower row's names stand clear of a pointer
// over the story entry below them.
local places = {
  '1': [580, 330], '2': [730, 120], '3': [870, 330], '4': [1000, 120],
  '5': [1240, 330], '6': [1410, 120], '7': [1550, 330],
  '8': [360, 120], '9': [190, 330], '10': [20, 120],
};
// A zone that the tutorial locks is tinted, not faded: a faded medallion let the route and its waypoint dots, which
// run under it, show through its face.
local area(n) = ui.imageButton('area' + n, places[std.toString(n)] + [200, 200], 'world0@zone' + n, 'OK')
                + ui.set({ alphaWhenDisabled: 1 });
// Clear of the balloon that the lower bar may show over its shop button, also one of two or three lines.
local entries = ui.grid([24, 760, 592, 136], columns=4, gap=16);
local entry(name, box, texture, children=[]) = ui.pressable(name, box, texture='world0@' + texture, children=children);

ui.layout([
  ui.background(),
  // The map picture is as high as the canvas, for the sky behind the upper bar; the map only scrolls across. Its right
  // edge is the end of the scroller's content, and its night goes on left of the content's start as far as a wide
  // screen shows beyond the canvas, so that the scroller never rests with anything but the map in view.
  ui.scroller('scrollContainer', [0, 120, 640, 630], [
    ui.image('map', [-30, -120], 'world0@map'),
  ] + [area(n) for n in std.range(1, 10)]) + ui.set({ verticalScrollPolicy: 'off' }),
  entry('btn_story', entries[0], 'btn_story', [ui.notice('notice', 124, 12)]),
  entry('btn_enterNum', entries[1], 'btn_enterNum', [
    ui.group('notice', [100, -8], [
      ui.drawing('', [0, 0, 44, 44], [ui.art.circle(22, 22, 20, theme.ruby) + ui.art.stroke('#fff3d0', 2)]),
      ui.heading('num', [0, 0, 44, 44], '0', theme.size.caption, theme.text) + ui.untouchable,
    ]),
  ]),
  entry('rankingButton', entries[2], 'btn_ranking'),
  entry('btn_smalltalk', entries[3], 'btn_smalltalk', [
    // The character of the small talk hops now and then until the talk has been heard.
    fx.player('effectPlayer', [0, 0], [
      ui.group('hop', [0, 0], [ui.slot('chara', [34, 22, 68, 68]) + ui.untouchable]) + fx.timed(0, 1.6, true) + ui.tweens([
        { twname: 'start', time: 0.18, properties: { y: -12, repeatCount: 2, reverse: true, transition: 'easeOutQuad' } },
      ]),
    ]),
    ui.notice('notice', 124, 12),
  ]),
])
