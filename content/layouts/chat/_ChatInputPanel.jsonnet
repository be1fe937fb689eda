// The field in which a message is written, with its writer's book beside it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local top = 640, height = 360;

ui.layout([
  ui.quad('', ui.everywhere, theme.night, 0.6) + ui.fades(0.6),
  ui.group('sprite', [0, top], [
    ui.plate('', [24, 0, 592, height], 'dialog') + ui.touchable,
    ui.plate('', [48, 32, 104, 104], 'well'),
    ui.slot('icon', [50, 34, 100, 100]),
    ui.input('textInput', [168, 32, 424, 200], { multiline: true, verticalAlign: 'top', fontSize: 24, color: theme.rgb(theme.ink) }),
    ui.button('btn_cancel', [48, 256, 200, 80], '%chat.input.cancel', sound='CANCEL'),
    ui.button('btn_send', [264, 256, 328, 80], '%chat.input.send', 'primary', icon='paper-plane'),
  ]) + ui.tweens([
    { twname: 'show', time: 0.2, from: { y: top + 120, alpha: 0 }, properties: { y: top, alpha: 1, transition: 'easeOut' } },
    { twname: 'hide', time: 0.15, properties: { y: top + 120, alpha: 0 }, delta: {} },
  ]),
])
