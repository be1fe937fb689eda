local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The check before a skill: what it does and how strong it is, and the buttons that confirm or withdraw it.
ui.layout([
  ui.group('SkillChallengeGroup', [0, 0], [
    ui.group('skillInfo', [20, 560], [
      ui.plate('mat', [0, 0, 600, 230], 'card'),
      ui.heading('skillName', [20, 12, 560, 48], '', theme.size.title, theme.ink),
      ui.paragraph('skillText', [20, 64, 560, 96], '', theme.size.body, theme.ink),
      ui.label('skillInfo', [20, 166, 560, 30], 'Tap a target to choose it.', theme.size.small, theme.faded),
      ui.group('mismatch', [20, 196], [
        ui.tag('1', [0, 0, 150, 32], 'Other job', theme.red),
        ui.tag('0', [160, 0, 150, 32], 'Low level', theme.orange),
        ui.label('power', [320, 0, 240, 32], '', theme.size.small, theme.ink, 'right'),
      ]),
    ]) + ui.tweens([
      { time: 0.5, from: { alpha: 0 }, fromDelta: { y: -60 }, properties: { transition: 'easeOutCubic' } },
      { twname: 'blink', time: 0.6, properties: { alpha: 0.75, repeatCount: 4, reverse: true } },
      { twname: 'hide', time: 0.3, properties: { alpha: 1 } },
    ]),
    ui.group('skillChallenge', [20, 810], [
      ui.label('coopInfo', [0, 0, 600, 40], '', theme.size.small),
      ui.button('cancel', [0, 50, 280, 88], 'Cancel', sound='CANCEL'),
      ui.button('challenge', [320, 50, 280, 88], 'Use it', 'primary'),
    ]) + ui.tweens({ time: 0.5, from: { alpha: 0 }, fromDelta: { y: 60 }, properties: { transition: 'easeOutCubic' } }),
  ]),
])
