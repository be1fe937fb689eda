// The announcement of a skill's result: a frame effect and four digit places, ones first, each a digit model that
// pops in and then breathes. `times` are when the models start, pop and settle, and when they go.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';

function(name, frame, times, color)
  local place(n) = fx.player(std.toString(n), [320, 0], [
    fx.model('numModel', [0, 0], 'effect-skillnum_skel') + fx.timed(0, times.gone) + {
      effectData+: { customParams: [
        { state: { name: 'loop', time: times.appear } },
        { state: { name: 'start', time: times.pop } },
        { state: { name: 'loop', time: times.settle } },
      ] },
    },
  ]);
  ui.group(name, [0, 560], [
    fx.player('effectPlayer', [320, 0], frame),
  ] + [place(n) for n in std.range(0, 3)]) + ui.tweens([
    { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'show', time: 0.3, properties: { alpha: 0, delay: times.gone - 0.3 } },
  ])
