// Materials and keys, and the plates that items lie on.
local art = import 'art.libsonnet';
local items = import 'items.libsonnet';
local theme = art.theme;

local plate(rim) = art.picture(102, 102, [
  art.box(0, 0, 102, 102, theme.panel, 16, rim, 3),
  art.glow(51, 48, 46, theme.rim, 0.45),
]);

{
  regions: { ['item' + item.id]: items.picture(item) for item in items.materials + items.triggers }
           + { ['mat' + grade]: plate(theme.rarities[grade].metal) for grade in std.range(0, 4) }
           + { mat_white: plate(theme.rim) },
}
