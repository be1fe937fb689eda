// The named tweens that code and layouts play. A text in place of a number is a variable; see docs/layouts.md.
local variable(name, default) = { value: name, default_value: default };
local tween(time, curve=null, to={}) = { time: time, properties: to + if curve == null then {} else { transition: curve } };
local by(amounts, time, curve=null, to={}) = tween(time, curve, to) + { delta: amounts };
local from(values) = { from: values };
local scale(value) = { scaleX: value, scaleY: value };
local runs(count) = { repeatCount: count, reverse: true };

local endless = runs(0);
local move = { x: 'deltaX', y: 'deltaY' };
local resize = { scaleX: 'deltaX', scaleY: 'deltaY' };
local time(default) = variable('time', default);
local fadeIn(seconds, alpha=1) = tween(seconds, to={ alpha: alpha }) + from({ alpha: 0 });
local fadeOut(seconds) = tween(seconds, to={ alpha: 0 });
local slideIn(settings) = by({ x: 'deltaX' }, 'time', 'easeOut', { alpha: 1 } + settings) + from({ alpha: 0 });
local sweep(settings) = tween('time', 'easeInOutQuad', { x: 'x', y: 'y' } + settings) + from({ x: 'fromX', y: 'fromY' });
// Every run jumps out and swings back, so that any number of runs ends where the first began.
local shake(curve) = tween(time(0.05), curve, { repeatCount: variable('repeatCount', 6) }) + { fromDelta: move };

local templates = {
  SWEEP_RIGHT: by({ x: 'delta' }, 0.3, 'easeInOutBack'),
  SWEEP_LEFT: by({ x: '-delta' }, 0.3, 'easeInOutBack'),
  SWEEP_UP: by({ y: '-delta' }, 0.3, 'easeInOutBack'),
  SWEEP_DOWN: by({ y: 'delta' }, 0.3, 'easeInOutBack'),
  ENTER_FROM_RIGHT: self.SWEEP_LEFT,
  SHOW_HIDE_RIGHT: [self.ENTER_FROM_RIGHT, by({ x: 'delta' }, 0.3, 'easeInOutBack', { delay: 4 })],
  VIBRATION_VERTICAL: by({ y: 'delta' }, 0.5, 'easeInOutBack', endless),
  VIBRATION_HORIZON: by({ x: 'delta' }, 0.5, 'easeInOutBack', endless),

  MOVE_X: by({ x: 'delta' }, 0.3, 'easeIn'),
  MOVE_Y: by({ y: 'delta' }, 0.3, 'easeIn'),
  MOVE_POS: by(move, 'time', 'easeIn'),
  MOVE_POS2: by(move, 0.3, 'easeInOutBack'),
  MOVE_POS3: by(move, 'time', 'easeOutBack'),
  MOVE_POS_LINEAR: by(move, 'time', 'linear'),
  MOVE_POS_AND_SCALE: by(move { scaleX: 'deltaSX', scaleY: 'deltaSY' }, time(0.3), 'easeIn'),
  MOVE_START_ENEMY_ATTACK: by(move, 0.1, 'easeOutBack'),
  MOVE_FINISH_ENEMY_ATTACK: by(move, 0.2, 'easeOut'),
  // Each axis has its own curve, which bends the flight.
  MOVE_CORRECT_EFFECT: [by({ x: 'deltaX' }, 'time', 'easeOutSine'), by({ y: 'deltaY' }, 'time', 'easeInBack')],
  MOVE_INCORRECT_EFFECT: [by({ x: 'deltaX' }, 'time', 'linear'), by({ y: 'deltaY' }, 'time', 'easeInQuad')],
  // The angle is an aim, measured from the mark's rest.
  ROTATION: tween(0.3, 'easeOutBack', { rotation: 'delta' }),

  SCALE: by(resize, 0.3, 'easeInOutBack'),
  SCALE_VARIABLE: by(resize, 'time', 'easeInOutBack'),
  SCALE_X: by({ scaleX: 'deltaX' }, 'time'),
  SCALE_Y: by({ scaleY: 'deltaY' }, 'time', 'easeOutQuint') + from({ scaleX: 1, scaleY: 'fromY' }),
  REVERSE: by({ scaleX: 'deltaX' }, 0),
  ZOOM: by(scale('scale'), 0),
  SHOW_SLIP: [
    by({ scaleX: 1 }, 0.3, 'easeOutQuint') + from({ scaleX: 0 }),
    // The slit stands before the opening: of entries that end together, as in a finish, the later one wins.
    tween(0.1, to={ scaleY: 0.03 }) + from({ scaleY: 0 }),
    tween(0.2, 'easeOutCirc', { scaleY: 1, delay: 0.4 }),
    tween(0.05, to={ alpha: 1 } + runs(7)) + from({ alpha: 0 }),
  ],
  HIDE_SLIP: [
    tween(0.3, 'easeOutQuint', scale(0) { delay: 0.4 }) + from(scale(1)),
    tween(0.2, 'easeOutCirc', { scaleY: 0.01 }),
    tween(0.05, to={ alpha: 0, delay: 0.25 } + runs(7)) + from({ alpha: 1 }),
  ],

  FADEIN_ALPHA: fadeIn(0.25),
  FADEOUT_ALPHA: fadeOut(0.25),
  FADEIN_VARIABLE_ALPHA: fadeIn('time'),
  FADEOUT_VARIABLE_ALPHA: fadeOut('time'),
  FADEIN_CURRENT_ALPHA: tween('time', to={ alpha: 1 }),
  FADEOUT_CURRENT_ALPHA: fadeOut('time'),
  FEADE_ALPHA_REPEAT_AND_REVERS: tween('time', 'easeInOutSine', { alpha: 'alpha' } + endless) + from({ alpha: 0 }),
  CHANGE_ALPHA: by({ alpha: 'delta' }, 'time'),
  BLINK: tween('time', to={ alpha: 0.8, delay: 'delay' } + runs(2)) + from({ alpha: 0 }),
  FADEIN_MOVE_X: slideIn({}),
  FADEIN_MOVE_X_DELAY: slideIn({ delay: 'delay' }),
  FADEOUT_MOVE_X: by({ x: 'deltaX' }, 'time', 'easeInQuad', { alpha: 0 }),

  SHAKE: shake('easeOutBack'),
  SMALL_MOVIE_SCALE_AND_ALPHA: [
    tween(0.25, 'easeOutBack') + { fromDelta: scale(-0.3) },
    fadeIn(0.15),
    tween(0.3, to={ alpha: 0, delay: 1.7 }),
  ],

  // Story talk.
  ALPHA_AND_MOVE_POS: [tween(0, to={ alpha: 'alpha' }), sweep({})],
  MOVE_POS_AND_ALPHA: [sweep({ delay: 'delay' }), tween(0, to={ alpha: 'alpha', delay: 'alphaDelay' })],
  JUMP: by({ y: -40 }, 0.16, 'easeOutQuad', runs(2)),
  FLOAT: by({ y: -20 }, 1.2, 'easeInOutSine', endless),
  SPIN: by({ rotation: 6.28 }, 1.2, 'easeInOutSine', endless),
  QUIVER: shake('easeOutElastic'),
  // The talk tints the model itself; this only times how long a blink lasts.
  CHANGE_COLOR: tween(time(0.3)),
  FADEIN_SCALE: tween(time(0.5), 'easeOut', { alpha: 1 }) + from({ alpha: 0 }) + { fromDelta: scale(0.7) },
  FADEOUT_SCALE: tween(time(0.5), 'easeInQuad', scale('scale') { alpha: 0 }),
  FADEOUT_BLOW: by(move { rotation: 6.28 }, time(0.5), 'easeOutQuad', { alpha: 0 }),

  // Stand-ins for the entries of layouts.
  FADE_IN: fadeIn(time(0.2), variable('alpha', 1)),
  FADE_OUT: fadeOut(time(0.2)),
  DIALOG_SHOW: [tween(time(0.25), 'easeOutBack', scale(1)) + from(scale(0.8)), fadeIn(0.12)],
  DIALOG_HIDE: tween(time(0.15), 'easeInQuad', scale(0.85) { alpha: 0 }),
  QUIZ_FLASH: tween(time(0.08), to={ alpha: 0.35 } + runs(6)) + from({ alpha: 1 }),
};

{ template: [{ name: name, tweenData: templates[name] } for name in std.objectFields(templates)] }
