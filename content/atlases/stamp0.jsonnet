// The stamps that players send in battle and in the rooms: three frames each, a figure that bobs and glints.
local art = import 'art.libsonnet';
local theme = art.theme;

local stamps = [
  { icon: 'thumb-up', color: theme.blue },
  { icon: 'party-popper', color: theme.orange },
  { icon: 'surprised', color: theme.purple },
  { icon: 'tear-tracks', color: theme.teal },
  { icon: 'hearts', color: theme.pink },
];

local frame(stamp, step) = art.picture(120, 120, [
  art.circle(60, 62, 52, [theme.lighter(stamp.color, 0.35), theme.darker(stamp.color, 0.25)]) +
  art.stroke('#fff8e6', 4),
  art.icon(stamp.icon, 60, 60 - 4 * step, 62 + 4 * step, '#fff8e6'),
  if step == 2 then art.icon('sparkles', 96, 26, 26, theme.accent) else null,
]);

{
  regions: {
    [i + '_' + step]: frame(stamps[i], step)
    for i in std.range(0, std.length(stamps) - 1)
    for step in [0, 1, 2]
  },
}
