// The deck editor's arrows, class marks (large and small), slot veil and page dots, and the points of the ability callout.
local art = import 'art.libsonnet';
local theme = art.theme;

local arrow(size, up, color) = art.picture(size, size, art.group(
  art.path('M0-10L9 2H3.5V10H-3.5V2H-9Z', theme.lit(color)) + art.stroke(theme.night, 2.5),
  size / 2, size / 2, size / 24, if up then 0 else 180,
));

// The point of the ability callout toward what it explains: 0 below the callout, 1 above it.
local calloutArrow(down) = art.picture(28, 16, if down then [
  art.path('M0 0L14 15L28 0Z', theme.parchment[0]),
  art.line('M1 0L14 14L27 0', theme.brass, 2),
] else [
  art.path('M0 16L14 1L28 16Z', theme.parchment[0]),
  art.line('M1 16L14 2L27 16', theme.brass, 2),
]);

// A job's mark: 40 points on a deck's main books, 32 beside a book's name in a list.
local classMark(job, size=40) = art.picture(size, size, [
  art.circle(size / 2, size / 2, size / 2, '#fff3d0'),
  art.circle(size / 2, size / 2, size / 2 - 1.5, theme.lit(job.color)),
  art.icon(job.mark, size / 2, size / 2, size * 0.625, '#ffffff'),
]);

{
  regions: {
    // The deck level's arrows have the size of the figures' beside them, in a row of one height.
    arrow0_up: arrow(22, true, theme.green),
    arrow0_down: arrow(22, false, theme.red),
    arrow1_up: arrow(22, true, theme.green),
    arrow1_down: arrow(22, false, theme.red),
    dragEnterSkin_main: art.picture(48, 48, art.rect(0, 0, 48, 48, '#ffffff', 14)),
    pageIndicator0: art.picture(16, 16, art.circle(8, 8, 8, '#ffffff')),
    pageIndicator1: art.picture(16, 16, art.circle(8, 8, 6, '#ffffff')),
    mat_abilityInfo_arrow0: calloutArrow(true),
    mat_abilityInfo_arrow1: calloutArrow(false),
  } + { ['classIcon' + job]: classMark(theme.jobs[job]) for job in std.range(0, 3) }
  + { ['classIcon_s' + job]: classMark(theme.jobs[job], 32) for job in std.range(0, 3) },
}
