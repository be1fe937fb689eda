// Three reward slots "0" to "2" across a width; "pos0" to "pos2" arrange them for one, two or three rewards.
local ui = import 'ui.libsonnet';

local SLOT = 180;
local left(width, count, index) = width * (index + 1) / (count + 1) - SLOT / 2;

{
  slots(width, y): [
    ui.group(std.toString(index), [left(width, 3, index), y], [
      ui.include('item', [(SLOT - 120) / 2, 0], '_Item'),
      ui.label('name', [0, 126, SLOT, 34], '', ui.theme.size.caption, ui.theme.ink),
    ]) + ui.tweens([
      { twname: 'pos' + (count - 1), time: 0.01, properties: { x: left(width, count, std.min(index, count - 1)) } }
      for count in [1, 2, 3]
    ])
    for index in [0, 1, 2]
  ],
}
