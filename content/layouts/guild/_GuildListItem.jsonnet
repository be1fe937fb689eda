// A guild in the lists: its name, level, comment and leader.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

// As wide as the lists but for the room of their scroll bar.
local width = 544 - theme.barRoom, height = 150;

ui.layout([
  ui.row('row', [0, 0, width, height], [
    ui.plate('', [14, 14, 112, 112], 'well'),
    ui.slot('icon', [18, 18, 104, 104]),
    ui.heading('guild_name', [144, 14, width - 264, 40], '', theme.size.body, theme.text, 'left'),
    ui.tag('', [width - 114, 16, 100, 34], '', theme.blue) + { children: [super.children[0], ui.heading('level', [8, 0, 84, 34], '', theme.size.caption, '#ffffff')] },
    ui.paragraph('comment', [144, 60, width - 158, 70], '', theme.size.caption, theme.muted, 'left'),
  ]),
])
