// The rooms: the name plate of each area, the play styles, the ready marks and the name plates of the jobs.
local art = import 'art.libsonnet';
local theme = art.theme;
local zones = (import 'zones.libsonnet');

local plate(caption, icon) = art.picture(420, 72, [
  art.box(2, 2, 416, 68, theme.panel, 34, theme.brass, 3),
  art.icon(icon, 44, 36, 40),
  art.text(caption, 226, 36, if std.length(caption) > 20 then 24 else 28, theme.text),
]);
// [icon, caption, colour] by play style.
local styles = [
  ['open-book', 'Any', theme.violet],
  ['progression', 'Level up', theme.teal],
  ['sprout', 'Beginners', theme.green],
  ['crown', 'Experts', theme.orange],
  ['swap-bag', 'Materials', theme.blue],
  ['cut-diamond', 'Rare drops', theme.pink],
];
local style(s) = art.picture(150, 64, [
  art.box(2, 2, 146, 60, theme.lit(s[2]), 30, theme.rim + '90', 2),
  art.icon(s[0], 30, 32, 34, theme.text),
  art.text(s[1], 97, 32, if std.length(s[1]) > 8 then 16 else if std.length(s[1]) > 6 then 18 else 21, theme.text),
]);
local mark(ready) = art.picture(120, 40, [
  art.box(2, 2, 116, 36, if ready then theme.gold else [theme.panel[1], theme.night], 18, if ready then theme.brass else theme.rim + '60', 2),
  art.text(if ready then 'Ready' else 'Waiting', 60, 20, 20, if ready then theme.ink else theme.muted),
]);
local namePlate(job) = art.picture(300, 48, [
  art.box(2, 2, 296, 44, theme.lit(job.color), 14, theme.rim + '80', 2),
  art.icon(job.mark, 26, 24, 28, theme.text),
]);

{
  regions: {
    areaname_story: plate(zones.story.name, 'open-book'),
  } + {
    ['areaname' + (zone.id - 1)]: plate(zone.name, 'bookshelf')
    for group in zones.groups
    for zone in group.zones
  } + {
    ['playstyle' + i]: style(styles[i])
    for i in std.range(0, std.length(styles) - 1)
  } + {
    ready0: mark(false),
    ready1: mark(true),
  } + {
    ['mat_playername_' + job.key]: namePlate(job)
    for job in theme.jobs
  },
}
