local ui = import 'ui.libsonnet';
local theme = ui.theme;

// Up to three enemies above the question: the front one in the middle, the next at the right, the last at the left.
local art = import 'art.libsonnet';
local skillGauge(name, color) = ui.gaugeBar(name, [-100, 24, 200, 8], color, 0) + ui.hidden + ui.tweens(
  { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } }
);

local enemy(index, x, scale) = ui.group('enemy' + index, [x, 330], [
  ui.group('enemyContainer', [0, 0], [
    ui.element('sorv.display.SkeletonModel', 'enemy', {}),
  ]),
  ui.group('enemyStatusSprite', [0, -290], [
    ui.group('status', [0, 0], [
      ui.label('name', [-160, -34, 320, 34], '', theme.size.body, bold=true) + ui.outlined(),
    ]),
    ui.gauge('hp', [-100, 4, 200, 14], theme.red),
    // The circle fills until the enemy's next attack, the bar until its skill; the second bar is for a skill that
    // calls a party quiz. The bars come next to the hit points, whose pictures they share, so that the three are
    // drawn at once; the circle, which is masked, comes last.
    skillGauge('skillgauge0', theme.teal),
    skillGauge('skillgauge1', theme.purple),
    ui.element('sorv.display.CircleGauge', 'attacktimer', { x: 108, y: -8 }, [ui.texture(art.picture(36, 36, [
      art.circle(18, 18, 16, theme.brass) + art.stroke(theme.night, 2),
    ]))]),
  ]),
]) + ui.set({ scaleX: scale, scaleY: scale }) + ui.tweens([
  { twname: 'scaleup', time: 0.5, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutQuart' } },
  { twname: 'scaledown', time: 0.5, properties: { scaleX: 0.7, scaleY: 0.7, transition: 'easeOutQuart' } },
]);

ui.layout([
  ui.group('enemiesSprite', [0, 0], [enemy(0, 320, 1), enemy(2, 100, 0.7), enemy(1, 540, 0.7)])
  + ui.tweens([
    { twname: 'move', time: 0.5, properties: { y: 120, transition: 'easeOutQuart' } },
    { twname: 'return', time: 0.5, properties: { y: 0, transition: 'easeOutQuart' } },
    { twname: 'move2', time: 0.5, properties: { y: -60, transition: 'easeOutQuart' } },
    { twname: 'move3', time: 0.5, properties: { y: 80, transition: 'easeOutQuart' } },
  ]),
  // The countdown to the enemies' next turn: an arrow that turns round the seconds left.
  ui.group('rotationSprite', [560, 150], [
    ui.drawing('arrow', [-34, -34, 68, 68], [
      art.circle(34, 34, 28, 'none') + art.stroke(theme.brass, 5),
      art.icon('clockwise-rotation', 34, 34, 60, theme.gold),
    ]) + ui.pivot(34, 34) + ui.spins('', 6),
    ui.group('counterLayout', [0, 0]) + ui.set({ scaleX: 0.5, scaleY: 0.5 }),
  ]) + ui.tweens({ twname: 'rotate', time: 0.4, from: { rotation: 0 }, properties: { rotation: 0 } }),
  ui.group('frontestSprite', [0, 0]),
])
