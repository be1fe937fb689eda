// The mission plates by category (daily, tutorial, special) and the marks of the mission list.
local art = import 'art.libsonnet';
local theme = art.theme;

local plate(color) = art.picture(420, 108, [
  art.box(1, 1, 418, 106, [theme.darker(color, 0.45), '#1c1745'], 18, theme.brass, 2),
  art.rect(10, 38, 6, 60, color, 3),
]);
local mark(fill, rim, paint) = art.picture(68, 68, [
  art.box(2, 2, 64, 64, fill, 32, rim, 3),
  art.circle(34, 34, 12, paint),
]);

{
  mat_mission0: plate(theme.blue),
  mat_mission1: plate(theme.green),
  mat_mission2: plate(theme.purple),
  off: mark(['#2b2463', '#1c1745'], theme.rim, '#2b2463'),
  on: mark(['#7466e0', '#4a3fa8'], theme.brass, theme.gold),
}
