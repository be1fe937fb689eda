// The battle's guide: a dim layer that catches touches, the speaker's window with its words, and a small balloon.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local set(twname, time, properties, from={}) = { twname: twname, time: time, properties: properties, from: from };
local window = [16, 0, 608, 236];
local words(name, width) = ui.paragraph(name, [44, 34, width, 168], '', theme.size.body, theme.ink, 'left', 'top')
                           + ui.as('sorv.text.TypingTextField') + ui.untouchable;

ui.layout([
  ui.quad('quad', [-theme.margin, 0, theme.width + 2 * theme.margin, theme.height], '#000000', 0.3)
  + ui.tweens([{ twname: 'show', std: 'FADE_IN', alpha: 0.3 }, { twname: 'hide', std: 'FADE_OUT' }]) + ui.hidden,
  ui.group('info', [0, 450], [
    ui.plate('mat', window, 'dialog') + ui.untouchable,
    // The speaker's figure stands in the window's right end, beside the words, so that it hides nothing of the battle.
    ui.group('charaGroup', [0, 0], [
      ui.element('sorv.display.SkeletonModel', 'chara', { x: 490, y: 118, scaleX: 0.85, scaleY: 0.85 }) + ui.untouchable + ui.tweens([
        set('show', 0.2, { alpha: 1 }, { alpha: 0 }),
        set('hide', 0.2, { alpha: 0 }),
      ]),
    ]) + ui.untouchable,
    // A narration takes the whole window; a speaker's line leaves room for the figure.
    words('text', 540),
    words('text2', 390),
    ui.image('arrow', [566, 182], 'assets-arrow') + ui.untouchable + ui.pivot(12, 0) + ui.tweens([
      set('start', 0.5, { scaleX: 0, repeatCount: 0, reverse: true, transition: 'easeInQuart' }, { scaleX: 1 }),
    ]),
  ]) + ui.untouchable + ui.hidden + ui.tweens([
    set('center', 0, { y: 450 }),
    set('up', 0, { y: 120 }),
    set('down', 0, { y: 860 }),
    set('show', 0.15, { alpha: 1 }, { alpha: 0 }),
    set('hide', 0.15, { alpha: 0 }),
  ]),
  // The balloon is clear until its "show": every paragraph makes it visible where it last stood, also one that gives
  // it no words.
  // Narrow enough to stand in the bar at the foot, beside the skill button, with room on either side.
  ui.group('info2', [0, 0], [
    ui.plate('', [-190, -40, 380, 80], 'card') + ui.untouchable,
    ui.paragraph('text', [-176, -34, 352, 68], '', theme.size.small, theme.ink)
    + ui.as('sorv.text.TypingTextField') + ui.untouchable,
  ]) + ui.untouchable + ui.hidden + ui.set({ alpha: 0 }) + ui.tweens([
    set('show', 0.15, { alpha: 1 }, { alpha: 0 }),
    set('hide', 0.15, { alpha: 0 }),
  ]),
])
