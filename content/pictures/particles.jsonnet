// What particles are made of. They are white, so that an emitter can give them any colour.
local art = import 'art.libsonnet';

{
  'particle-glow': art.picture(64, 64, art.glow(32, 32, 32, '#ffffff')),
  'particle-spark': art.picture(64, 64, [art.glow(32, 32, 22, '#ffffff', 0.6), art.sparkle(32, 32, 31, '#ffffff')]),
  'particle-star': art.picture(64, 64, art.star(32, 33, 31, '#ffffff')),
}
