// The stage of a story talk: the background, three opponents, the speaker at the front, the window with its words
// and answers, and what the script lays over them.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local set(twname, time, properties, from={}) = { twname: twname, time: time, properties: properties, from: from };
local fading(shown=1) = ui.tweens([
  set('start', 0, { alpha: shown }),
  set('hide', 0.1, { alpha: 0 }, { alpha: 1 }),
  set('show', 0.1, { alpha: 1 }, { alpha: 0 }),
]);
local opponent(name, x) = ui.group(name, [x - 320, 0]) + ui.pivot(320, 568) + fading();
local window = [16, 872, 608, 236];
local words(name) = ui.paragraph(name, [44, 908, 540, 168], '', theme.size.body, theme.ink, 'left', 'top')
                    + ui.as('sorv.text.TypingTextField') + ui.untouchable;
local answer(name, x, skin) = ui.pressable('button_' + name, [x, 690, 280, 100], skin=skin, sound='OK', children=[
  ui.heading('text_' + name, [16, 0, 248, 95], '', theme.size.button, if skin == 'primary' then theme.ink else theme.text),
]) + ui.set({ visible: false });

ui.layout([
  ui.image('bg', [-theme.margin, 0], 'bg-background001'),
  ui.element('sorv.display.SkeletonModel', 'bgSkeletonModel', { x: 320, y: 568 }),
  ui.group('picture', [320, 433]),
  // The side slots stand far enough in for a figure of full width to keep its edges in sight.
  opponent('opponentLeft', 212),
  opponent('opponentCenter', 320),
  opponent('opponentRight', 428),
  ui.quad('fill', [-theme.margin, 0, 50, 50], theme.night, 0) + ui.set({ scaleX: 14, scaleY: 22.72 }),
  ui.group('screenEffect', [0, 0]),
  ui.quad('shutter', [740, 0, 1240, theme.height], theme.ground[1], 0),
  ui.group('emotion', [0, 0]),
  ui.group('playerGroup', [0, 0], [
    ui.element('sorv.display.SkeletonModel', 'player', { x: 138, y: 716 }) + ui.tweens([
      set('init', 0, { alpha: 0 }),
      set('show', 0.2, { alpha: 1 }, { alpha: 0 }) { delta: { x: 0 } },
      set('hide', 0.15, { alpha: 0 }),
    ]),
  ]),
  ui.group('touchableFieldGroup', [0, 0]),
  ui.group('windowGroup', [0, 0], [
    ui.plate('window', window, 'dialog') + ui.untouchable,
    ui.drawing('', [window[0] + 24, window[1] + 14, window[2] - 48, 8], [art.rect(0, 0, window[2] - 48, 3, theme.faded + '60')]) + ui.untouchable,
    words('text'),
    words('text2'),
    ui.image('arrow', [566, 1044], 'assets-arrow') + ui.untouchable + ui.tweens([
      set('start', 0.45, { y: 1052, repeatCount: 0, reverse: true, transition: 'easeInOut' }),
    ]),
    ui.icon('voice', [568, 884, 40, 40], 'speaker', theme.faded) + ui.untouchable + ui.tweens([
      set('start', 0.1, { alpha: 1 }),
      set('stop', 0.2, { alpha: 0 }),
    ]) + ui.set({ alpha: 0 }),
    answer('yes', 36, 'primary'),
    answer('no', 324, 'secondary'),
  ]),
  ui.group('namePlate', [24, 812], [
    ui.plate('', [0, 0, 300, 64], 'panel') + ui.untouchable,
    ui.heading('name', [20, 0, 260, 60], '', theme.size.button, theme.accent, 'left') + ui.untouchable,
  ]) + ui.tweens([
    set('hide', 0, { alpha: 0 }),
    // The speaker at the front stands at the left, just above the plate.
    set('lower', 0.15, { alpha: 1, x: 24 }, { x: 24 }),
    set('left', 0.15, { alpha: 1, x: 24 }, { x: 24 }),
    set('hide_lower', 0.1, { alpha: 0 }),
    set('hide_left', 0.1, { alpha: 0 }),
  ]),
  ui.button('btn_skip', [482, 24, 134, 64], '%talk.skip', sound='SILENT', size=theme.size.body),
])
