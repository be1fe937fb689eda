// One unlock step of a book, as a tile of the three-column list.
local ui = import 'ui.libsonnet';
local tile = import 'unlockTile.libsonnet';

ui.layout([tile.tile()])
