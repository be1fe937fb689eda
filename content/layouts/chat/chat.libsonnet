// What the chat's layouts share: the width of a page and of its rows, the tweens that move a page aside.
local ui = import 'ui.libsonnet';

{
  pageWidth: 592,
  rowWidth: 560,
  // Out of the way and back, by 30 points to one side, in 0.3 seconds.
  aside(hide, show, dx): ui.tweens([
    { twname: hide, time: 0.3, delta: { x: dx }, properties: { alpha: 0 } },
    { twname: show, time: 0.3, delta: { x: -dx }, properties: { alpha: 1 } },
  ]),
}
