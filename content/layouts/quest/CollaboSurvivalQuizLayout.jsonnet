// A series of questions: the number of this one of all, the card, four options with the players' marks, and the
// cover that rises over the options for a player who has dropped out. The cover's line stands on a band of its own
// under the party's icons, so that the options and the others' marks on them stay readable.
local ui = import 'ui.libsonnet';
local collabo = import 'collabo.libsonnet';
local theme = ui.theme;

local top = 418, step = 98;
// Where the party's icons end (CollaboPlayerGroupLayout), relative to the cover.
local iconsEnd = 976 - (top - 10);

ui.layout([
  ui.group('mat_questionNum', [220, 148], [
    ui.plate('mat', [0, 0, 200, 50], 'round', theme.panel[0]),
    ui.label('current', [10, 0, 76, 50], '1', theme.size.title, bold=true, align='right'),
    ui.label('slash', [86, 0, 28, 50], '/', theme.size.title, theme.muted),
    ui.label('target', [114, 0, 76, 50], '3', theme.size.title, bold=true, align='left'),
  ]),
  collabo.question([20, 206, 600, 202]),
  ui.group('OptionGroup', [0, 0], [
    collabo.option(n, 4, [20, top + n * step, 600, 88], top) for n in std.range(0, 3)
  ]),
  ui.group('blindSprite', [0, top - 10], [
    ui.quad('cover', [0, 0, 640, 4 * step + 10], theme.night, 0.75),
    ui.quad('band', [0, iconsEnd + 8, 640, 56], theme.night, 0.75),
    ui.heading('text', [40, iconsEnd + 10, 560, 52], '%collabo.survival.dropout'),
  ]) + ui.tweens([
    { twname: 'init', time: 0, properties: { y: 1136, alpha: 0 } },
    { twname: 'show', time: 0.4, properties: { y: top - 10, alpha: 1, transition: 'easeOutQuart' } },
    { twname: 'show2', time: 0.4, properties: { y: 1136, alpha: 0 } },
  ]),
])
