// A recruiting party in the join dialog: the member through whom it is listed, and where it plays.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.row('mat', [0, 0, 484, 96], [
    ui.slot('book', [12, 12, 72, 72]),
    ui.label('name', [100, 8, 370, 40], '', theme.size.small, theme.text, 'left'),
    ui.label('area', [100, 48, 370, 36], '', theme.size.caption, theme.muted, 'left'),
  ]),
])
