local ui = import 'ui.libsonnet';

// The party members' icons in a party quiz, in the panels' place: the own player on the right, the others in the
// server's order from the left. Stamps during a party quiz aim at "pos" and the player's place.
local places = [477, 0, 159, 318];

local icon(n) = ui.group('pos' + n, [places[n] + 6, 816], [
  ui.include('player' + n, [0, 0], '_CollaboPlayerIcon0') + ui.tweens([
    { twname: 'show', time: 0.2, from: { alpha: 0, y: 20 }, properties: { alpha: 1, y: 0, transition: 'easeOutQuart' } },
    { twname: 'init', time: 0, properties: { y: 0 } },
    { twname: 'hide', time: 0.2, from: { alpha: 1, y: 0 }, properties: { alpha: 0, y: 10 } },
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
