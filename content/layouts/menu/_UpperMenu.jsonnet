// The upper bar: the job and its rank, money and veltra, and the chat, present and options buttons. Below them the
// mission banner.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

// Wide enough for "99+", and within its button.
local badge = ui.group('num_container', [22, -8], [
  ui.drawing('', [0, 0, 52, 32], art.box(0, 0, 52, 32, theme.ruby, 16, '#fff3d0', 2)),
  ui.label('num_text', [4, 0, 44, 30], '0', theme.size.caption, bold=true),
]);

local barButton(name, box, icon) = ui.pressable(name, box, texture=art.picture(box[2], box[3], [
  art.box(0, 0, box[2], box[3], theme.panel, 18, theme.rim + '90'),
  ui.iconShape(icon, box[2] / 2, box[3] / 2 - 2, 44, theme.gold),
]), children=[badge]);

local figure(icon, y, name) = [
  ui.drawing('', [206, y, 178, 36], art.box(0, 0, 178, 36, theme.night + 'c0', 18, theme.rim + '50', 1.5)),
  ui.drawing('', [200, y - 2, 40, 40], art.icon(icon, 20, 20, 34)),
  ui.label(name, [242, y, 132, 36], '0', theme.size.body, align='right', bold=true),
];

ui.layout([
  ui.plate('', [-theme.margin, 0, ui.everywhere[2], 104], 'bar'),
  ui.divider(0, 104, theme.width),

  ui.image('classicon', [16, 20, 64, 64], 'menu0@classicon0'),
  ui.label('', [88, 14, 54, 30], '%menu.rank', theme.size.caption, theme.muted, 'left'),
  ui.label('mainRank', [140, 12, 52, 32], '1', theme.size.body, theme.accent, 'left', bold=true),
  ui.gauge('gauge', [88, 48, 104, 12], theme.blue, 0),
  ui.label('', [88, 64, 62, 28], '%menu.deckLevel', theme.size.caption, theme.muted, 'left'),
  ui.label('deckLv', [150, 62, 42, 30], '1', theme.size.small, theme.text, 'left', bold=true),

  figure('two-coins', 14, 'gm'),
  figure('cut-diamond', 56, 'rm'),

  barButton('btn_chat', [396, 16, 72, 72], 'chat-bubble'),
  barButton('btn_present', [476, 16, 72, 72], 'present'),
  ui.imageButton('btn_menu', [556, 16, 72, 72], art.picture(72, 72, [
    art.box(0, 0, 72, 72, theme.panel, 18, theme.rim + '90'),
    ui.iconShape('menu', 36, 34, 40, theme.gold),
  ])) + ui.set({ alphaWhenDisabled: 0.6 }),

  // The mission banner, which places its content from x 114.
  ui.include('_MissionListItem', [-90, 105], '_MissionListItem'),
])
