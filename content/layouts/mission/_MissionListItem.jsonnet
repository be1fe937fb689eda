// The mission banner of the upper bar, and each row of the mission list. The code moves a row's content to the left.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.iconButton('btn_change', [540, 20, 76, 76], 'cycle'),
  ui.pressable('btn_mission', [114, 4, 420, 108], texture='menu0@mat_mission0', sound='PUSH', children=[
    ui.label('title', [18, 6, 200, 30], '%mission.title0', theme.size.caption, theme.accent, 'left', bold=true),
    ui.label('timeLimit', [180, 6, 120, 30], '', theme.size.caption, theme.muted, 'right'),
    ui.label('text', [18, 36, 282, 34], '', theme.size.small, theme.text, 'left'),
    ui.label('text2', [18, 70, 282, 30], '', theme.size.caption, theme.accent, 'left'),
    ui.iconButton('btn_info', [306, 20, 68, 68], 'info'),
    ui.toggle('btn_toggle', [306, 20, 68, 68], 'check') + ui.set({ defaultTexture: ui.texture('menu0@off'), selectedTexture: ui.texture('menu0@on') }),
  ]),
])
