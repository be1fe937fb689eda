local ui = import 'ui.libsonnet';

local note(name, box, size, align) = ui.heading(name, box, '', size, '#ffffff', align) + ui.outlined('#6666cc');

ui.layout([
  ui.slot('book', [0, 0, 120, 120]),
  ui.group('materialSprite', [9, 9], [
    ui.slot('mat', [0, 0, 102, 102]),
    ui.slot('material', [16, 16, 70, 70]),
    note('num', [0, 70, 96, 28], 22, 'right'),
    note('caption', [0, 2, 102, 22], 16, 'center'),
  ]),
])
