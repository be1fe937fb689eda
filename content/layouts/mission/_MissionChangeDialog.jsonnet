local ui = import 'ui.libsonnet';

ui.layout([
  ui.shade(),
  ui.dialog('dialogSprite', 600, 540, '%mission.changeDialog.title', [
    ui.list('list', [30, 60, 540, 326]),
    ui.button('btn_close', ui.centered(420, 300, 88, within=600), '%button.close', sound='CLOSE'),
  ]),
])
