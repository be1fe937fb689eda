// The book takes the materials handed in; then its points before and after, and the next offer.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local fx = import 'grant.libsonnet';

local grows = ui.tweens({ twname: 'show', time: 0.25, from: { scaleX: 0, scaleY: 0 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutBack' } });
local material(index) = ui.group('material' + index, [150 + index * 120, 860], [
  ui.image('', [0, 0, 100, 100], 'material0@mat_white'),
  ui.image('item', [10, 10, 80, 80], 'material0@item1'),
]) + ui.tweens({ twname: 'start', time: 0.6, from: { y: 960, alpha: 0 }, properties: { y: 860, alpha: 1, transition: 'easeOutBack' } });

ui.layout([
  fx.skit([material(i) for i in std.range(0, 2)]),
  ui.group('result', [0, 0], [
    ui.quad('quad', ui.everywhere, theme.night, 0.6),
    ui.dialog('sprite', 600, 760, '%exchange.title', [
      ui.group('getPP', [300, 150], [
        ui.group('', [-300, -70], [
          ui.label('', [40, 0, 520, 32], '%exchange.points', theme.size.small, theme.faded),
          ui.heading('before', [40, 40, 200, 60], '0', theme.size.display, theme.ink),
          ui.icon('', [270, 50, 60, 40], 'next', theme.faded),
          ui.heading('after', [360, 40, 200, 60], '0', theme.size.display, theme.ink),
          ui.heading('point', [40, 100, 520, 40], '0', theme.size.body, theme.green),
        ]),
      ]) + grows,
      ui.group('getRankPoint', [300, 340], [
        ui.group('', [-300, -50], [
          ui.label('', [40, 0, 260, 32], '%exchange.rank', theme.size.small, theme.faded, 'left'),
          ui.heading('rank', [300, 0, 80, 40], '1', theme.size.title, theme.ink, 'left'),
          ui.heading('getPoint', [40, 40, 520, 44], '', theme.size.body, theme.ruby[1]),
        ]),
      ]) + grows,
      ui.group('nextGoods', [300, 520], [
        ui.group('', [-300, -80], [
          ui.label('', [40, 0, 520, 32], '%exchange.next', theme.size.small, theme.faded),
          ui.group('material_list', [140, 40]),
        ]),
      ]) + grows,
      ui.label('closeText', [40, 680, 520, 40], '%grant.touch', theme.size.small, theme.faded),
    ]),
  ]),
  fx.fadeQuad,
])
