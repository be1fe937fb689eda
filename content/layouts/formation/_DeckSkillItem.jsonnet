// The skill of one book of a deck, with the marks of what weakens it in a sub slot.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

local instant(name, values) = { twname: name, time: 0, properties: values };

ui.layout([
  ui.plate('', [0, 0, 596, 130], 'card'),
  ui.slot('icon', [10, 10, 110, 110]) + ui.set({ scaleX: 0.9, scaleY: 0.9 }),
  ui.heading('skillName', [128, 10, 360, 40], '', theme.size.body, theme.ink, 'left'),
  ui.paragraph('skillInfo', [128, 50, 450, 50], '', theme.size.caption, theme.faded, 'left', 'top'),
  ui.label('condition', [128, 96, 450, 30], '', theme.size.caption, theme.ink, 'left'),
  ui.group('mismatch', [0, 0], [
    ui.image('0', [548, 8], art.picture(36, 36, [art.circle(18, 18, 18, theme.ruby), art.icon('upgrade', 18, 18, 22, '#ffffff')]))
    + ui.tweens([instant('pos0', { x: 548 }), instant('pos1', { x: 506 })]) + ui.hidden,
    ui.image('1', [548, 8], art.picture(36, 36, [art.circle(18, 18, 18, theme.ruby), art.icon('swap-bag', 18, 18, 22, '#ffffff')]))
    + ui.tweens([instant('pos0', { x: 548 }), instant('pos1', { x: 548 })]) + ui.hidden,
  ]),
])
