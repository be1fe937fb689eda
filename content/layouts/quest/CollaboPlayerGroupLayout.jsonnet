local ui = import 'ui.libsonnet';

// The party members' icons in a party quiz, in the panels' place: the own player on the right, the others in the
// server's order from the left. Stamps during a party quiz aim at "pos" and the player's place.
local places = [477, 0, 159, 318];

// "pos" stands at the middle of its icon's figure, where a stamp centres itself; the icon hangs from it.
local STAMP_AT = [75, 90];
local icon(n) = ui.group('pos' + n, [places[n] + 6 + STAMP_AT[0], 816 + STAMP_AT[1]], [
  ui.include('player' + n, [-STAMP_AT[0], -STAMP_AT[1]], '_CollaboPlayerIcon0') + ui.tweens([
    { twname: 'show', time: 0.2, from: { alpha: 0, y: 20 - STAMP_AT[1] }, properties: { alpha: 1, y: -STAMP_AT[1], transition: 'easeOutQuart' } },
    { twname: 'init', time: 0, properties: { y: -STAMP_AT[1] } },
    { twname: 'hide', time: 0.2, from: { alpha: 1, y: -STAMP_AT[1] }, properties: { alpha: 0, y: 10 - STAMP_AT[1] } },
  ]),
]);

ui.layout([
  ui.group('sprite', [0, 0], [icon(n) for n in std.range(0, 3)]) + ui.tweens([
    { twname: 'def', time: 0, properties: { y: 0 } },
    { twname: 'up', time: 0, properties: { y: -60 } },
    { twname: 'down', time: 0, properties: { y: 60 } },
    { twname: 'move', time: 0.5, properties: { y: 200 } },
  ]),
])
