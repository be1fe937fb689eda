// The book takes the materials handed in; then its points before and after, and the next offer.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local fx = import 'grant.libsonnet';

local grows = ui.tweens({ twname: 'show', time: 0.25, from: { scaleX: 0, scaleY: 0 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutBack' } });
local rankUp = ui.tweens([{ twname: 'rankUp', time: 0.4, from: { alpha: 0.2 }, properties: { alpha: 1 } }]);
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
      // The rank points that the trade gave the book's job, filling its gauge; each rank passed flashes.
      ui.group('getRankPoint', [300, 340], [
        ui.group('', [-300, -70], [
          ui.label('', [40, 0, 260, 32], '%exchange.rank', theme.size.small, theme.faded, 'left'),
          ui.heading('getPoint', [300, 0, 260, 32], '', theme.size.body, theme.ruby[1], 'right'),
          ui.image('classIcon', [40, 42, 40, 40], 'status0@classicon0'),
          ui.heading('rank', [92, 36, 80, 50], '1', theme.size.title, theme.ink, 'left') + rankUp,
          ui.label('text_Rankup', [170, 42, 150, 40], '%result.rankUp', theme.size.body, theme.ruby[1], 'left', bold=true) + rankUp + ui.set({ alpha: 0 }),
          ui.label('text_next', [320, 46, 130, 34], '%result.toNextRank', theme.size.small, theme.faded, 'right'),
          ui.heading('nextPoint', [456, 42, 104, 40], '', theme.size.body, theme.ink, 'right'),
          ui.group('rankGauge', [40, 96], [ui.gauge('gauge', [0, 0, 520, 20], theme.brass)]),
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
