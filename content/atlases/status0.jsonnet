// The book detail's class marks, rarity stars and the states of unlock steps.
local art = import 'art.libsonnet';
local theme = art.theme;

local classMark(job) = art.picture(32, 32, [
  art.circle(16, 16, 16, '#fff3d0'),
  art.circle(16, 16, 14.5, theme.lit(job.color)),
  art.icon(job.mark, 16, 16, 20, '#ffffff'),
]);
local rarityMark(rarity) = art.picture(110, 24, [
  art.star(12 + 21 * i, 12, 10) + art.stroke(theme.night, 3)
  for i in std.range(0, rarity)
]);
local state(icon, color) = art.picture(28, 28, [art.circle(14, 14, 14, color), art.icon(icon, 14, 14, 18, '#ffffff')]);

{
  regions: { ['classicon' + job]: classMark(theme.jobs[job]) for job in std.range(0, 3) }
           + { ['rare' + rarity]: rarityMark(rarity) for rarity in std.range(0, 4) }
           + {
             ico_releaseState0: state('check-mark', theme.green),
             ico_releaseState1: state('padlock-open', theme.violet),
             ico_releaseState2: state('padlock', '#6c7680'),
           },
}
