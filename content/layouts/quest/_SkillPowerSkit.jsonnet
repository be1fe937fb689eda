// The count of a skill's power while its movie plays: a title and four digit places, ones first, each holding a
// damage digit and a healing digit, of which one kind shows. The code sets the title's texture and rolls the digits.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local place(n) = ui.group(std.toString(n), [320 + (1.5 - n) * 72, 96], [
  ui.element('sorv.display.SkeletonModel', 'dmg', { resourceName: 'efx_skel-skilldamage_skel', alpha: 0 }),
  ui.element('sorv.display.SkeletonModel', 'heal', { resourceName: 'efx_skel-skillheal_skel', alpha: 0 }),
]);

ui.layout([
  ui.group('sprite', [0, 560], [
    ui.image('powerGlow', [170, -36, 300, 72], 'skillskit0@power') + ui.additive + ui.set({ alpha: 0 }) + ui.tweens([
      { twname: 'start', time: 0.3, from: { alpha: 0 }, properties: { alpha: 0.8 } },
      { twname: 'start', time: 0.6, properties: { alpha: 0.2, repeatCount: 0, reverse: true, delay: 0.3, transition: 'easeInOutSine' } },
      { twname: 'finish', time: 0.3, properties: { alpha: 0 } },
    ]),
    ui.image('power', [170, -36, 300, 72], 'skillskit0@power'),
  ] + [place(n) for n in std.range(0, 3)]) + ui.pivot(320, 40) + ui.tweens([
    // Damage comes in with a jolt, healing rises gently.
    { twname: 'dmg', time: 0.25, fromDelta: { x: -16 }, properties: { transition: 'easeOutBack' } },
    { twname: 'heal', time: 0.5, fromDelta: { y: 24 }, properties: { transition: 'easeOutQuad' } },
    { twname: 'start', time: 0.3, from: { alpha: 0, scaleX: 1.6, scaleY: 1.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'finish', time: 0.4, properties: { alpha: 0, scaleX: 1.3, scaleY: 1.3, delay: 0.2, transition: 'easeInQuad' } },
  ]),
])
