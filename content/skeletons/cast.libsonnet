// One rig of `size` points at `scale` pixels to the point, cast as "book-ID-PART_skel" and "chara-ID-PART_skel". With
// `enemies`, each enemy is cast under its own number as well, in the looks of the book it wears.
local rig = import 'rig.libsonnet';

function(size, scale, bookPart, characterPart, enemies=false)
  local cast(prefix, part, list) = {
    [prefix + each.id + '-' + part + '_skel']: {
      pictures: rig.looks(each.icon, each.color, size, std.get(each, 'span', 0.94)),
      remote: std.get(each, 'remote', false),
    }
    for each in list
    if part != null
  };
  {
    [bookPart]: rig.figure(size) {
      scale: scale,
      cast: cast('book-', bookPart, (import 'books.libsonnet') + (if enemies then import 'enemies.libsonnet' else []))
            + cast('chara-', characterPart, import 'characters.libsonnet'),
    },
  }
