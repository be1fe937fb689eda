// The digits of the battle's numbers: one strip of ten for each style, in cells of one size, so that the font
// description (package/rsrc/atlas/vyx_font.xml) finds each digit at the same place in every strip.
local art = import 'art.libsonnet';
local theme = art.theme;

local cell = { width: 44, height: 64 };
local strip(fill, size=56) = art.picture(cell.width * 10, cell.height, [
  art.text(std.toString(d), cell.width * d + cell.width / 2, cell.height / 2, size, fill) + art.stroke(theme.night, 8)
  for d in std.range(0, 9)
]);

{
  regions: {
    damage_font_red: strip(['#ffd0c8', theme.red]),
    damage_font_yellow: strip(['#fff4c8', '#f0b030']),
    damage_font_blue: strip(['#d8ecff', theme.blue]),
    damage_font_green: strip(['#d8ffe4', theme.green]),
    damage_font2: strip(['#ffb0a4', '#c8392e']),
    rotationnum: strip(['#ffffff', theme.muted], 50),
    recoveryfont: strip(['#e0fff0', '#3fbd8a']),
  },
}
