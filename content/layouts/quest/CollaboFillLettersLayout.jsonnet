// The word to fill: the question card, the row of blanks, and the player's own letter tiles on their mat, five to a
// row. The blank and the tile are templates that the quiz copies.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';
local theme = ui.theme;

local dnd(cls, name, box, children=[]) =
  ui.element('sorv.dnd.' + cls, name, { x: box[0], y: box[1], width: box[2], height: box[3] }) + ui.holding(children);

ui.layout([
  collabo.question([20, 150, 600, 210]),
  ui.image('mat', [40, 545, 560, 200], ui.skin('panel')) + ui.tweens([
    { twname: 'def', time: 0, properties: { alpha: 1, y: 545 } },
    { twname: 'answer', time: 0.5, properties: { alpha: 0, y: 845, transition: 'easeOutQuart' } },
  ]),
  ui.group('answer', [320, 390], [
    ui.tag('label', [-90, -20, 180, 40], '%collabo.fill.answer', theme.green),
  ]) + ui.tweens([
    { twname: 'def', time: 0, properties: { scaleX: 0, scaleY: 0 } },
    { twname: 'answer', time: 0.5, delay: 0.5, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutElastic' } },
  ]),
  // The row of blanks stays where it is when the answer shows: the confirmed tiles lie over it.
  dnd('DropTargetComponent', 'dropPlaceGroup', [20, 420, 600, 110], [
    dnd('DragSourceComponent', 'place', [0, 10, 72, 90], [
      ui.plate('image', [2, 0, 68, 90], 'card'),
    ]) + ui.set({ acceptDrop: true }),
  ]) + ui.tweens({ twname: 'answer', time: 0.5, properties: { alpha: 1 } }),
  dnd('DropTargetComponent', 'dragLetterGroup', [140, 580, 360, 180], [
    dnd('DragSourceComponent', 'drag', [0, 0, 72, 90], [
      ui.image('image', [2, 0, 68, 90], 'collabo0@mat_fillLetters1') + ui.pivot(34, 45),
      ui.heading('text', [2, 0, 68, 84], '', theme.size.display),
    ]) + ui.tweens({ twname: 'correct', time: 0.3, from: { scaleX: 1.3, scaleY: 1.3 }, properties: { scaleX: 1, scaleY: 1 } }),
  ]),
])
