// One book that a deck's ability comes from: its job, its name, its own value and the weight of its place.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.image('icon', [0, 4, 32, 32], 'deck0@classIcon_s0'),
    ui.label('name', [38, 0, 120, 40], '', theme.size.caption, theme.ink, 'left'),
    ui.label('power', [158, 0, 54, 40], '', theme.size.caption, theme.ink, 'right', bold=true),
    ui.label('ratio', [220, 0, 40, 40], '', theme.size.caption, theme.faded, 'right'),
    ui.quad('disable_mat', [36, 2, 224, 36], theme.night, 0.25),
    ui.label('most_powerful', [38, 0, 222, 40], '%abilityList3.info.applyOnlyHighestGrade', theme.size.caption, theme.faded, 'left'),
  ]),
])
