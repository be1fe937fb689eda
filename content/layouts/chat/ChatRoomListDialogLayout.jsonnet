// The public reading rooms, to join one into a slot.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.group('base', [0, 0], [
    ui.background(),
    ui.group('', [0, 0], ui.header('%chat.roomList.title')) + ui.fades(),
    ui.list('list', [24, 128, 592, 980]) + ui.fades(),
  ]),
])
