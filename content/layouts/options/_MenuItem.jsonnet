local ui = import 'ui.libsonnet';

ui.layout([
  ui.pressable('sprite', [0, 0, 280, 80], sound='SILENT', children=[
    ui.heading('text', [0, 0, 280, 75], '', ui.theme.size.body, ui.theme.text),
  ]),
])
