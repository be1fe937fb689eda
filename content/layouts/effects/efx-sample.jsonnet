// An element of each kind: something to copy from.
local fx = import 'fx.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

fx.effect([
  ui.drawing('ring', [-130, -130, 260, 260], ui.art.dial(130, 130, 112)) + ui.pivot(130, 130) + fx.timed(0, 0.9) + ui.tweens([
    { twname: 'start', time: 0.4, from: { scaleX: 0.3, scaleY: 0.3, alpha: 0 }, properties: { scaleX: 1, scaleY: 1, alpha: 1, transition: 'easeOutBack' } },
    { twname: 'finish', std: 'FADE_OUT' },
  ]),
  fx.model('owl', [0, 0], 'chara-1-icon_l_skel') + fx.timed(0, 1.2) + fx.plays(['appear', 'idle_loop']),
  fx.particle('sparks', [0, 0], 'burst', theme.teal) + fx.timed(0.2, 0.4),
])
