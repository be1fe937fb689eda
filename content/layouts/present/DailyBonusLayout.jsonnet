// Seven days of gifts: the days before today dimmed, today's stamped.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

// The stamp sits on the gift's picture and leaves its amount, at the slot's foot, to be read.
local stamp = art.picture(68, 68, [
  art.circle(34, 34, 31, theme.ruby[1] + 'd0') + art.stroke(theme.gold[0], 4),
  art.icon('check-mark', 34, 34, 40, theme.gold[0]),
]);
local plate = art.picture(120, 34, art.rect(0, 0, 120, 34, theme.panel, 17));

local slot(day, x, y) = ui.group(std.toString(day), [x, y], [
  ui.image('mat_day', [0, 0], plate),
  ui.label('day', [0, 0, 120, 34], 'Day ' + day, theme.size.caption, theme.text, bold=true),
  ui.include('item', [0, 40], '_Item'),
  ui.image('get', [26, 46], stamp) + ui.pivot(34, 34) + ui.hidden
  + ui.tweens({ twname: 'get', time: 0.35, from: { scaleX: 2.2, scaleY: 2.2, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } }),
]);

ui.layout([
  ui.quad('quad', ui.everywhere, theme.night, 0.5)
  + ui.tweens([{ twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 0.5 } }, { twname: 'hide', time: 0.3, properties: { alpha: 0 } }]),
  ui.group('sprite', [0, 0], [
    ui.dialog('dialogSprite', 600, 760, '%loginpresent.title', [
      [slot(day, 30 + 140 * ((day - 1) % 4), 60 + 180 * std.floor((day - 1) / 4)) for day in std.range(1, 4)],
      [slot(day, 100 + 140 * ((day - 5) % 3), 240) for day in std.range(5, 7)],
      ui.group('info', [30, 430], [
        ui.plate('', [0, 0, 540, 180], 'panel'),
        ui.paragraph('text', [20, 12, 500, 156], '', theme.size.body, theme.text, 'left', 'top') + ui.as('sorv.text.TypingTextField'),
      ]),
      ui.button('btn_close', ui.centered(636, 300, 88, within=600), '%dialog.button.close', 'primary', sound='CLOSE'),
    ]),
  ]) + ui.fades(),
])
