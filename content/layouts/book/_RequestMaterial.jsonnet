// A material that an exchange asks for, with the amount held against the amount asked.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  // A ring, as on the book's detail: the pale tint of an unused socket would make a whole plate a blank grey box.
  ui.image('mat_goods0', [0, 0, 96, 96], ui.skin('outline')),
  ui.image('mat_goods1', [3, 3, 90, 90], ui.skin('round')) + ui.set({ alpha: 0.15 }),
  ui.image('mat_goods2', [0, 66, 96, 2], 'ui0@clear'),
  ui.image('mat_goods3', [0, 68, 96, 2], 'ui0@clear'),
  ui.image('empty', [36, 28, 24, 24], ui.art.picture(24, 24, ui.art.circle(12, 12, 10, theme.rim + '50'))),
  ui.pressable('button', [16, 2, 64, 64], skin='clear', sound='SILENT', children=[
    ui.group('item', [0, 0], [
      ui.image('mat', [0, 0, 64, 64], 'material0@mat0'),
      ui.image('item', [0, 0, 64, 64], 'material0@item1'),
      ui.label('num', [0, 40, 64, 24], '') + ui.hidden,
    ]),
  ]),
  ui.label('number', [0, 66, 44, 28], '0', theme.size.caption, align='right', bold=true) + ui.outlined(),
  ui.label('denom', [52, 66, 44, 28], '0', theme.size.caption, align='left', bold=true) + ui.outlined(),
])
