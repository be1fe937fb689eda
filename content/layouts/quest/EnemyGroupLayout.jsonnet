local ui = import 'ui.libsonnet';
local theme = ui.theme;

// Up to three enemies above the question: the front one in the middle, the next at the right, the last at the left.
local art = import 'art.libsonnet';
// The status block's pictures come from the battle's atlas, as its bars do, so that the three blocks draw at once.
local bar(name, box, texture, percent) =
  ui.element('sorv.display.GeneralGauge', name, { x: box[0], y: box[1], fromLeft: false }, [ui.texture(texture), percent]);
local skillGauge(name, color) = bar(name, [0, 24], 'quest0@skillgauge_enemy_' + color, 0) + ui.hidden + ui.tweens(
  { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } }
);

// The marks round the attack timer: an arrow that points at the player the enemy aims at, tinted by that player's
// job, or four arrows when it aims at the whole party.
local tints = ui.tweens([
  { twname: theme.jobs[job].key, time: 0, properties: { color: theme.rgb(theme.jobs[job].color) } }
  for job in std.range(0, 3)
]);
local markTweens = ui.tweens([
  { twname: 'show', time: 0.25, from: { alpha: 0, scaleX: 0.6, scaleY: 0.6 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
  { twname: 'hide', time: 0.2, properties: { alpha: 0 } },
]);
// A side enemy's block stands at 0.7 of its size round x 100 or 540, so that nothing of it may reach further than
// 140 from its middle: the name, the gauges from the left, the circle with its marks at the right. At the left it
// reaches only as far as the status icon, 124, so that the left enemy's name ends clear of the screen's outermost
// points, where the caution frame lies.
local reach = 140;
local leftReach = 124;
local gaugeWidth = 150;
local gaugeLeft = -80;
local targetCenter = [reach - 47, 10];
local targetMark = ui.image('enemytarget', [targetCenter[0] - 48, targetCenter[1] - 48], 'quest0@enemytarget')
  + ui.pivot(48, 48) + ui.set({ alpha: 0 }) + markTweens + tints;
local targetMarkAll = ui.image('enemytarget_all', [targetCenter[0] - 48, targetCenter[1] - 48], 'quest0@enemytarget_all')
  + ui.pivot(48, 48) + ui.set({ alpha: 0, color: theme.rgb(theme.violet) }) + markTweens + tints;

local enemy(index, x, scale) = ui.group('enemy' + index, [x, 330], [
  ui.group('enemyContainer', [0, 0], [
    ui.image('target', [-130, -230], 'quest0@target_enemy') + ui.pivot(130, 130) + ui.hidden + ui.tweens(
      { twname: 'target', time: 10, delta: { rotation: -6.2831853 }, properties: { repeatCount: 0 } }
    ),
    ui.element('sorv.display.SkeletonModel', 'enemy', {}),
  ]),
  // The hint to tap the enemy while a skill looks for its target.
  ui.element('MovieClip', 'finger', { x: 30, y: -110, touchable: false, visible: false, textureNames: ['quest0@finger0', 'quest0@finger1'] },
             [{ cls: 'TextureList', value: 'quest0@finger' }, 6]),
  ui.image('rare', [-100, -182], 'quest0@rareEnemy') + ui.pivot(100, 32) + ui.hidden + ui.tweens([
    { twname: 'show', time: 0.4, from: { scaleX: 0.9, scaleY: 0.9, alpha: 1 }, properties: { scaleX: 1, scaleY: 1, repeatCount: 3, transition: 'easeOutCirc' } },
    { twname: 'hide', time: 0.3, properties: { alpha: 0, scaleX: 0, scaleY: 0, transition: 'easeInBack' } },
  ]),
  // Where the enemy's status block stands. The block itself is drawn in the group's front-most layer, over every
  // enemy, and follows this point as the enemy moves, turns its back or scales. The front enemy's block stands at
  // the top of the screen, above the log's line; the others' stand just over their heads, below that line. The
  // group moves the point from one height to the other when the enemies change places.
  ui.group('enemyStatusSprite', [0, if scale == 1 then -290 else -146]),
  ui.group('enemyStatus', [0, 0], [
    // The name ends short of the attack timer's circle, which stands a little higher than its bottom: a long name
    // shrinks there rather than run under the circle.
    ui.label('name', [-leftReach, -34, leftReach + targetCenter[0] - 18 - 2, 34], '', theme.size.body, bold=true) + ui.outlined(),
    // How strong the enemy is beside the own player, shown while a tap asks for it; below the log's line. The front
    // enemy's stands under its bars, a side enemy's over its name, so that neither covers the enemy's figure.
    ui.group('status', [0, 0], [
      ui.drawing('', [-70, 104, 190, 34], [art.box(0, 0, 190, 34, theme.night + 'd0', 17, theme.brass + '80', 1.5)]),
      ui.label('hpNum', [-66, 104, 182, 34], '', theme.size.caption, bold=true) + ui.outlined(),
      ui.label('weakpoint', [-66, 138, 182, 30], '', theme.size.caption) + ui.hidden,
    ]) + ui.hidden + ui.tweens([
      { twname: 'below', time: 0, properties: { y: 0 } },
      { twname: 'above', time: 0, properties: { y: -34 - 4 - 34 - 104 } },
    ]),
    // The gauges' pictures are 200 wide, drawn narrower.
    ui.group('', [gaugeLeft, 0], [
      ui.image('', [0, 4], 'quest0@mat_hpgauge_enemy'),
      bar('hp', [2, 6], 'quest0@hpgauge_enemy_brave', 1),
      // The circle fills until the enemy's next attack, the bar until its skill; the second bar is for a skill that
      // calls a party quiz. The bars come next to the hit points, whose pictures they share, so that the three are
      // drawn at once; the circle comes last.
      skillGauge('skillgauge0', 'teal'),
      skillGauge('skillgauge1', 'purple'),
    ]) + ui.set({ scaleX: gaugeWidth / 200 }),
    targetMark,
    targetMarkAll,
    ui.image('statusEffectImage', [-leftReach, -6, 40, 40], 'ui0@clear') + ui.hidden,
    ui.image('', [targetCenter[0] - 18, -8], 'quest0@mat_enemytarget_timer'),
    ui.element('sorv.display.CircleGauge', 'attacktimer', { x: targetCenter[0] - 18, y: -8 }, [ui.texture('quest0@enemytarget_timer_brave')]),
  ]),
]) + ui.set({ scaleX: scale, scaleY: scale }) + ui.tweens([
  { twname: 'scaleup', time: 0.5, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutQuart' } },
  { twname: 'scaledown', time: 0.5, properties: { scaleX: 0.7, scaleY: 0.7, transition: 'easeOutQuart' } },
]);

ui.layout([
  ui.group('enemiesSprite', [0, 0], [enemy(0, 320, 1), enemy(2, 100, 0.7), enemy(1, 540, 0.7)])
  + ui.tweens([
    // While a skill looks for its target the enemies come down only so far that their feet stay above the skill's check
    // and their names below the log's line.
    { twname: 'move', time: 0.5, properties: { y: 40, transition: 'easeOutQuart' } },
    { twname: 'return', time: 0.5, properties: { y: 0, transition: 'easeOutQuart' } },
    { twname: 'move2', time: 0.5, properties: { y: -60, transition: 'easeOutQuart' } },
    // In the middle the enemies come down only a little, so that their names stay clear of the log's line.
    { twname: 'move3', time: 0.5, properties: { y: 20, transition: 'easeOutQuart' } },
    // The same from the question, where the front enemy stands shrunk and its block lower down: it comes down further,
    // so that its name stands below the log's line and not under it.
    { twname: 'move3shrunk', time: 0.5, properties: { y: 50, transition: 'easeOutQuart' } },
  ]),
  // The countdown to the enemies' next turn, in the top corner, clear of the log's line and of every enemy's status
  // block: a dial that turns slowly one way, an arrow round it that turns the other way, and the seconds left in
  // their middle. A new countdown starts with the arrow's quick whole turn.
  ui.group('rotationSprite', [598, 42], [
    ui.image('base', [-34, -34], 'quest0@mat_rotationcount') + ui.pivot(34, 34) + ui.tweens(
      { twname: '', time: 10, delta: { rotation: 6.2831853 }, properties: { repeatCount: 0 } }
    ),
    ui.image('arrow', [-34, -34], 'quest0@mat_rotationcount_arrow') + ui.pivot(34, 34) + ui.tweens([
      { twname: '', time: 20, delta: { rotation: -6.2831853 }, properties: { repeatCount: 0 } },
      { twname: 'rotate', time: 0.3, delta: { rotation: -6.2831853 }, properties: { transition: 'easeInOutBack' } },
    ]),
    ui.group('counterLayout', [0, 0]) + ui.set({ scaleX: 0.5, scaleY: 0.5 }),
  ]),
  // The enemies' status blocks, over every enemy.
  ui.group('frontestSprite', [0, 0]),
])
