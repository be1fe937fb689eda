// The chat's marks: who a conversation is with, and what its row's button does.
local art = import 'art.libsonnet';
local theme = art.theme;

local mark(icon, color) = art.picture(88, 88, art.medallion(icon, 44, 44, 84, color));
local action(icon) = art.picture(44, 44, art.figure(icon, 22, 22, 40, theme.gold[0]));

{
  regions: {
    ico_gm: mark('owl', theme.purple),
    ico_union: mark('checked-shield', theme.red),
    ico_room: mark('wooden-door', theme.blue),
    ico_search: action('magnifying-glass'),
    ico_leave: action('exit-door'),
    ico_join: action('entry-door'),
    ico_detail: action('id-card'),
  },
}
