// The lower bar: its point (320, 110) stands on the canvas's bottom centre.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local tab(name, index, icon, caption, children=[]) =
  local box = [10 + index * 124, 10, 124, 96];
  ui.pressable(name, box, sound='SILENT', texture=art.picture(box[2], box[3], [
    art.box(4, 0, box[2] - 8, box[3], theme.panel, 18, theme.rim + '70'),
    art.icon(icon, box[2] / 2, 38, 48),
    art.text(caption, box[2] / 2, 84, theme.size.caption, weight=600),
  ]), children=children);

ui.layout([
  ui.plate('', [-theme.margin, 0, ui.everywhere[2], 116], 'bar'),
  ui.divider(0, 0, theme.width),
  tab('btn_home', 0, 'house', 'Home'),
  tab('btn_world', 1, 'treasure-map', 'World'),
  tab('btn_shop', 2, 'shop', 'Shop'),
  tab('btn_guild', 3, 'crossed-swords', 'Guild'),
  tab('btn_friend', 4, 'three-friends', 'Friends', [
    ui.group('notice', [66, -8], [
      ui.drawing('', [0, 0, 54, 32], art.box(0, 0, 54, 32, theme.ruby, 16, '#fff3d0', 2)),
      ui.label('num_text', [4, 0, 46, 30], '0', theme.size.caption, bold=true),
    ]),
  ]),
])
