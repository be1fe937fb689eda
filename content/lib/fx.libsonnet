// Effects, emitters and models in layouts; docs/effects.md shows them at work. A place is [x, y].
local emitters = import 'emitters.libsonnet';
local ui = import 'ui.libsonnet';

local at(place) = { x: place[0], y: place[1] };

{
  local fx = self,

  // A whole file "efx-NAME". Each element needs `fx.timed`, and the effect ends when the last one has gone.
  effect(elements): ui.layout([ui.element('sorv.display.EffectPlayer', 'player') + ui.holding(elements)]),
  // An effect that stands in a screen's layout, and that the screen starts.
  player(name, place, elements): ui.element('sorv.display.EffectPlayer', name, at(place) { inLayout: true }) + ui.holding(elements),

  // Add it to an element. With `until` 0 it stays; with `loop` it starts over then.
  timed(from=0, until=0, loop=false): { effectData+: { appearTime: from, disappearTime: until, loop: loop } },
  // Add it to a model of an effect: these animations, one after the other.
  plays(names): { effectData+: { customParams: [{ state: { name: name, time: 0 } } for name in names] } },

  model(name, place, resource=''): ui.element('sorv.display.SkeletonModel', name, at(place) { resourceName: resource }),
  // `emitter` is one of emitters.libsonnet. With the space 'parent', its particles stay behind when the effect moves.
  particle(name, place, emitter, color=null, space='self'): ui.element('sorv.display.Particle', name, at(place) {
    particleName: emitter,
    textureName: std.strReplace(emitters[emitter].texture.name, '.png', ''),
    targetSpaceMode: space,
  } + if color == null then {} else {
    changeColor: true,
    startColor: ui.theme.rgb(ui.theme.lighter(color)),
    endColor: ui.theme.rgb(color),
    endAlpha: 0,
  }),
}
