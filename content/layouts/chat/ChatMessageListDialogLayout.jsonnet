// One conversation: its messages under their dates, and the field to write in.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('base', [0, 0], [
    ui.background(),
    ui.group('upperSprite', [0, 0], [
      ui.plate('', [-theme.margin, 0, ui.everywhere[2], 104], 'bar'),
      ui.divider(0, 104, theme.width),
      ui.heading('title', [40, 20, 560, 64], ''),
    ]),
    ui.element('GroupedList', 'groupedList', { x: 24, y: 112, width: chat.pageWidth, height: 880 }),
    ui.group('lowerSprite', [0, 1000], [
      ui.plate('', [-theme.margin, 0, ui.everywhere[2], 136], 'bar'),
      ui.iconButton('btn_back', [24, 28, 96, 80], 'back', sound='CANCEL'),
      ui.button('btn_stamp', [136, 28, 160, 80], '', icon='stamper'),
      ui.button('btn_remark', [312, 28, 304, 80], '%chat.messageList.remark', 'primary', icon='quill-ink'),
    ]),
    ui.include('_ChatInputPanel', [0, 0], '_ChatInputPanel'),
  ]) + ui.fades(),
])
