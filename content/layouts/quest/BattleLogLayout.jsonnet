local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The battle's lines so far, newest at the bottom.
local width = 580;
local height = 860;

ui.layout([
  ui.shade(),
  ui.group('battleLogListGroup', [0, 0], [
    ui.dialog('dialogSprite', width, height, '%battlelog.title', [
      ui.list('battleLogList', [24, 64, width - 48, height - 184]),
      ui.button('closeButton', [(width - 240) / 2, height - 104, 240, 80], '%button.close', sound='SILENT'),
    ]),
  ]),
])
