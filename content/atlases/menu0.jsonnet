// The menu bars' pictures that the code picks by job: the job's mark and the bar of its rank gauge.
local art = import 'art.libsonnet';
local theme = art.theme;

local classIcon(job) = art.picture(64, 64, [
  art.circle(32, 32, 32, '#fff3d0'),
  art.circle(32, 32, 29, theme.lit(job.color)),
  art.icon(job.mark, 32, 32, 40, '#ffffff'),
]);

local rankGauge(job) = art.picture(136, 12, art.rect(0, 0, 136, 12, theme.lit(job.color), 6));

{
  regions: {
    // White, to be tinted: the thumb of a toggle switch.
    btn_white1: art.picture(24, 24, art.rect(0, 0, 24, 24, '#ffffff', 7)),
  } + {
    ['classicon' + job]: classIcon(theme.jobs[job])
    for job in std.range(0, 3)
  } + {
    ['rankgauge' + job]: rankGauge(theme.jobs[job])
    for job in std.range(0, 3)
  } + (import '../layouts/mission/menuArt.libsonnet'),
}
