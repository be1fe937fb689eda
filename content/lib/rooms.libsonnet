// What the layouts of the rooms share: a listed room, a member's small icon, a story banner and the chosen look of a
// choice, which plays "select" and "unselect" (or "activate" and "deactivate").
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local glowing(on, off) = ui.tweens([
  { twname: on, time: 0.15, properties: { alpha: 1 } },
  { twname: off, time: 0.15, properties: { alpha: 0 } },
]);

{
  // How a page comes and goes as the rooms move between pages.
  pageTweens: ui.tweens([
  { twname: 'appear', time: 0.25, from: { alpha: 0 }, fromDelta: { x: 80 }, delta: { x: -80 }, properties: { alpha: 1, transition: 'easeOut' } },
  { twname: 'comeBack', time: 0.25, from: { alpha: 0 }, fromDelta: { x: -80 }, delta: { x: 80 }, properties: { alpha: 1, transition: 'easeOut' } },
  { twname: 'nextPage', time: 0.2, properties: { alpha: 0 } },
  { twname: 'return', time: 0.2, properties: { alpha: 0 } },
]),

  // A frame over a button that lights up when it is chosen.
  chosen(box, on='select', off='unselect'):
    ui.plate('chosen', box, 'selected') + ui.set({ alpha: 0 }) + ui.untouchable + glowing(on, off),

  // A member of a listed room: the icon of the leader book and the deck level.
  member(name, x, y, size=64): ui.group(name, [x, y], [
    ui.plate('', [0, 0, size, size], 'well'),
    ui.slot('book', [2, 2, size - 4, size - 4]),
    ui.label('level', [0, size - 22, size, 22], '', theme.size.caption, theme.accent, 'right') + ui.outlined(),
  ]),

  // A listed room: the leader's name, the play style and four members; "empty" stands in for no room. Only the first
  // row's says so in words: the others are fainter open places, so that an empty list does not repeat one line.
  roomRow(name, box, story=false, first=false): ui.group(name, [box[0], box[1]], [
    ui.group('empty', [0, 0], [
      ui.plate('', [0, 0, box[2], box[3]], 'well') + (if first then {} else ui.set({ alpha: 0.5 })),
    ] + (if first then [
      ui.label('', [0, 0, box[2], box[3]], '%matching.room.empty', theme.size.small, theme.muted),
    ] else [])),
    ui.row('mat', [0, 0, box[2], box[3]], [
      $.chosen([0, 0, box[2], box[3]]),
      ui.label('name', [20, 6, 260, 34], '', theme.size.small, theme.text, 'left'),
      if story then [
        ui.label('storyNum', [290, 6, 130, 34], '', theme.size.caption, theme.accent, 'left'),
        ui.label('storyTitle', [20, box[3] - 36, 250, 30], '', theme.size.caption, theme.muted, 'left'),
      ],
      ui.slot('playStyle', [box[2] - 166, 10, 150, 64]) + ui.untouchable,
      [$.member('player' + i, 20 + i * 72 + (if story then 260 else 0), if story then 38 else 40, 60) for i in std.range(0, 3)],
    ]) + ui.tweens([]),
  ]),

  // One entry of a story: its number and title, the new mark and the lock of a rank not reached.
  banner(name, box): ui.group(name, [box[0], box[1]], [
    ui.pressable('BG', [0, 0, box[2], box[3]], skin='panel', sound='PUSH', children=[
      $.chosen([0, 0, box[2], box[3]]),
      ui.label('storyNum', [24, 10, 200, 34], '', theme.size.small, theme.accent, 'left'),
      ui.heading('storyTitle', [24, 44, box[2] - 48, 44], '', theme.size.body, theme.text, 'left'),
      ui.notice('new', box[2] - 26, 22) + ui.hidden,
      ui.group('lock', [box[2] - 190, 10], [
        ui.icon('', [0, 0, 36, 36], 'padlock', theme.muted),
        ui.label('rank', [40, 0, 140, 36], '', theme.size.caption, theme.muted, 'left'),
      ]) + ui.hidden,
    ]),
  ]),
}
