// The deck editor's arrows, class marks, slot veil and page dots.
local art = import 'art.libsonnet';
local theme = art.theme;

local arrow(size, up, color) = art.picture(size, size, art.group(
  art.path('M0-10L9 2H3.5V10H-3.5V2H-9Z', theme.lit(color)) + art.stroke(theme.night, 2.5),
  size / 2, size / 2, size / 24, if up then 0 else 180,
));

local classMark(job) = art.picture(40, 40, [
  art.circle(20, 20, 20, '#fff3d0'),
  art.circle(20, 20, 18.5, theme.lit(job.color)),
  art.icon(job.mark, 20, 20, 25, '#ffffff'),
]);

{
  regions: {
    arrow0_up: arrow(30, true, theme.green),
    arrow0_down: arrow(30, false, theme.red),
    arrow1_up: arrow(22, true, theme.green),
    arrow1_down: arrow(22, false, theme.red),
    dragEnterSkin_main: art.picture(48, 48, art.rect(0, 0, 48, 48, '#ffffff', 14)),
    pageIndicator0: art.picture(16, 16, art.circle(8, 8, 8, '#ffffff')),
    pageIndicator1: art.picture(16, 16, art.circle(8, 8, 6, '#ffffff')),
  } + { ['classIcon' + job]: classMark(theme.jobs[job]) for job in std.range(0, 3) },
}
