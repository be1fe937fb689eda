// The emitters that any layout may use, in the form of platform/display/particles/ParticleSettings.h.
// They are golden; `fx.particle` can give them another colour.
local vary(value, variance=0) = { value: value, variance: variance };

local emitter(picture) = {
  texture: { name: 'particle-' + picture + '.png' },
  startColor: { red: 1, green: 0.9, blue: 0.6, alpha: 1 },
  endColor: { red: 1, green: 0.55, blue: 0.2, alpha: 0 },
  blend: { source: 'one', destination: 'one' },
};

{
  // Sparks that fly apart once.
  burst: emitter('spark') {
    capacity: 36,
    emissionRate: 450,
    duration: 0.08,
    lifespan: vary(0.5, 0.15),
    angle: vary(0, 180),
    speed: vary(380, 200),
    radialAcceleration: vary(-420),
    startSize: vary(52, 20),
    endSize: vary(12),
    endRotation: vary(0, 120),
  },
  fountain: emitter('star') {
    capacity: 70,
    lifespan: vary(1.1, 0.2),
    angle: vary(-90, 18),
    speed: vary(480, 70),
    gravity: { x: 0, y: 700 },
    startSize: vary(26, 8),
    endSize: vary(14),
    endRotation: vary(0, 240),
  },
  flame: emitter('glow') {
    startColor: { red: 1, green: 0.55, blue: 0.15, alpha: 0.55 },
    endColor: { red: 0.9, green: 0.15, blue: 0.05, alpha: 0 },
    capacity: 50,
    lifespan: vary(0.7, 0.2),
    positionVariance: { x: 44, y: 10 },
    angle: vary(-90, 10),
    speed: vary(150, 50),
    startSize: vary(70, 20),
    endSize: vary(18),
  },
  // Stays where it falls: the tail of something that flies.
  trail: emitter('spark') {
    capacity: 48,
    lifespan: vary(0.4, 0.1),
    positionVariance: { x: 8, y: 8 },
    startSize: vary(48, 14),
    endSize: vary(4),
  },
  twinkle: emitter('spark') {
    capacity: 18,
    lifespan: vary(1, 0.3),
    positionVariance: { x: 90, y: 80 },
    angle: vary(-90),
    speed: vary(50, 20),
    startSize: vary(36, 14),
    endSize: vary(6),
  },
  // Dust that drifts up through the light of a room.
  motes: emitter('spark') {
    startColor: { red: 1, green: 0.85, blue: 0.35, alpha: 1 },
    endColor: { red: 1, green: 0.85, blue: 0.2, alpha: 0 },
    capacity: 26,
    lifespan: vary(5, 1.5),
    positionVariance: { x: 310, y: 300 },
    angle: vary(-90, 30),
    speed: vary(18, 8),
    startSize: vary(2),
    endSize: vary(24, 10),
    endRotation: vary(0, 90),
  },
  // A sparser dust for a screen that stays up long, where every mote is drawn again each frame: fewer, larger and
  // brighter, so that the light keeps its life.
  title_motes: self.motes {
    startColor: { red: 1, green: 0.9, blue: 0.45, alpha: 1 },
    capacity: 8,
    lifespan: vary(5, 1),
    endSize: vary(30, 8),
  },
  // Spirals inward.
  vortex: emitter('spark') {
    type: 'radial',
    capacity: 90,
    lifespan: vary(1),
    angle: vary(0, 180),
    maxRadius: vary(130, 12),
    minRadius: vary(6),
    rotatePerSecond: vary(220, 30),
    startSize: vary(40, 10),
    endSize: vary(14),
  },
}
