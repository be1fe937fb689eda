// The result's own marks: each job's icon and title, the hit-point bars in the job's colour, the members' choices and
// the rating's arrows.
local art = import 'art.libsonnet';
local theme = art.theme;

local jobs = theme.jobs;
local icon(job, size) = art.picture(size, size, [
  art.box(2, 2, size - 4, size - 4, theme.darker(job.color, 0.3), size / 2, theme.lighter(job.color, 0.4), 3),
  art.icon(job.icon, size / 2, size / 2, size * 0.7, '#ffffff'),
]);
local bar(job) = art.picture(110, 12, art.rect(0, 0, 110, 12, theme.lit(job.color), 6));
local title(job) = art.picture(300, 64, [art.text(job.name, 150, 44, 40, theme.gold) + art.stroke(theme.night, 6)]);
local choice(color, icon) = art.picture(64, 64, [
  art.box(2, 2, 60, 60, color, 30, '#ffffff', 3),
  art.icon(icon, 32, 32, 40, '#ffffff'),
]);
local arrow(up, color) = art.picture(44, 44, [
  art.path(if up then 'M22 4L40 26H30V40H14V26H4Z' else 'M22 40L40 18H30V4H14V18H4Z', color),
]);

{
  regions: {
    ['playerClassicon' + i]: icon(jobs[i], 44)
    for i in std.range(0, 3)
  } + {
    ['classicon' + i]: icon(jobs[i], 160)
    for i in std.range(0, 3)
  } + {
    ['txt_class' + i]: title(jobs[i])
    for i in std.range(0, 3)
  } + {
    ['hpgauge0_' + job.key]: bar(job)
    for job in jobs
  } + {
    playerStatus1: choice(theme.green, 'check-mark'),
    playerStatus2: choice(theme.red, 'cancel'),
    playerStatus3: choice(theme.blue, 'check-mark'),
    arrow2_up: arrow(true, theme.green),
    arrow2_down: arrow(false, theme.red),
  },
}
