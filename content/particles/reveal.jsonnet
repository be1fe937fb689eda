// The two emitters of the reveal of a new book: sparks that burst around its figure, and stars that rain down.
local emitters = import 'emitters.libsonnet';
local vary(value, variance=0) = { value: value, variance: variance };

{
  reveal_burst: emitters.burst {
    capacity: 60,
    emissionRate: 300,
    duration: 0.2,
    lifespan: vary(0.9, 0.3),
    speed: vary(420, 160),
    startSize: vary(40, 12),
    endSize: vary(4),
  },
  reveal_rain: emitters.motes {
    capacity: 40,
    lifespan: vary(3, 1),
    positionVariance: { x: 320, y: 20 },
    angle: vary(90, 10),
    speed: vary(120, 40),
    startSize: vary(20, 8),
    endSize: vary(6),
  },
}
