// The job marks of the guild's member panel.
local art = import 'art.libsonnet';
local theme = art.theme;

{
  regions: {
    ['classicon' + j]: art.picture(64, 64, art.medallion(theme.jobs[j].icon, 32, 32, 64, theme.jobs[j].color))
    for j in std.range(0, 3)
  },
}
