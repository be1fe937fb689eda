// A message: the writer's book, name and the bubble; "self" puts the player's own on the right.
local chat = import 'chat.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local bubble = 392, icon = 88, gap = 12;
local place(name, x) = { twname: name, time: 0, properties: { x: x } };

ui.layout([
  // A book's icon is drawn at 120 points; a button rests at scale 1, so its holder is the one scaled.
  ui.group('iconSprite', [gap, 20], [ui.imageButton('icon', [0, 0, 120, 120])])
  + ui.set({ scaleX: icon / 120, scaleY: icon / 120 })
  + ui.tweens([place('other', gap), place('self', chat.pageWidth - gap - icon)]),
  ui.plate('mat', [icon + 2 * gap, 0, 260, 34], 'round', theme.violet),
  ui.label('playerName', [icon + 2 * gap + 12, 0, 236, 34], '', theme.size.caption, theme.text, 'left'),
  ui.pressable('messageSprite', [icon + 2 * gap, 40, bubble, 64], [
    ui.paragraph('message', [18, 14, bubble - 36, 36], '', theme.size.small, theme.ink, 'left', 'top')
    + ui.set({ autoScale: false, autoSize: 'vertical' }),
  ], 'card', 'SILENT') + ui.tweens([place('other', icon + 2 * gap), place('self', chat.pageWidth - 2 * gap - icon - bubble)]),
  ui.slot('stamp', [icon + 2 * gap, 40, 120, 120]) + ui.set({ scaleX: 0, scaleY: 0 }),
  ui.label('time', [chat.pageWidth - 88, 60, 80, 30], '', theme.size.caption, theme.muted, 'left')
  + ui.tweens([place('other', icon + 3 * gap + bubble), place('self', chat.pageWidth - 3 * gap - icon - bubble - 72)]),
])
