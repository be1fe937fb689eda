// A character's pictures beside its reaction bubble: "talk" plain, "happy" with a glint.
local art = import 'art.libsonnet';
local characters = import 'characters.libsonnet';
local theme = art.theme;

function(id)
  local who = [c for c in characters if c.id == id][0];
  local face(glint) = art.picture(160, 160, [
    art.circle(80, 80, 76, [theme.lighter(who.color, 0.2), theme.darker(who.color, 0.35)]) + art.stroke('#fff8e6', 4),
    art.figure(who.icon, 80, 84, 120, '#fff8e6'),
    if glint then art.sparkle(132, 30, 18, theme.accent) else null,
  ]);
  { regions: { talk: face(false), happy: face(true) } }
