local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.plate('', [0, 0, 540, 150], 'row'),
    ui.pressable('btn_item', [12, 15, 120, 120], sound='SILENT', texture='ui0@clear', children=[
      ui.include('itemSprite', [0, 0], '_Item'),
    ]),
    ui.paragraph('info', [146, 10, 236, 90], '', theme.size.small, theme.text, 'left'),
    ui.label('day', [146, 104, 236, 34], '', theme.size.caption, theme.muted, 'left'),
    ui.button('btn_receive', [392, 38, 136, 76], '%presentbox.button.receive', sound='SILENT', size=theme.size.body),
  ]),
])
