local ui = import 'ui.libsonnet';
local theme = ui.theme;

// As wide as the list but for the room of its scroll bar.
local width = 540 - theme.barRoom;

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.plate('', [0, 0, width, 150], 'row'),
    ui.pressable('btn_item', [12, 15, 120, 120], sound='SILENT', texture='ui0@clear', children=[
      ui.include('itemSprite', [0, 0], '_Item'),
    ]),
    ui.paragraph('info', [146, 10, width - 304, 90], '', theme.size.small, theme.text, 'left'),
    ui.label('day', [146, 104, width - 304, 34], '', theme.size.caption, theme.muted, 'left'),
    ui.button('btn_receive', [width - 148, 38, 136, 76], '%presentbox.button.receive', sound='SILENT', size=theme.size.body),
  ]),
])
