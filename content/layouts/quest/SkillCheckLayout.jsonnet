local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The check before a skill: what it does and how strong it is, and the buttons that confirm or withdraw it. It stands
// between the enemies, which the aim lifts clear of it, and the party's panels, whose numbers rise up to `numbersTop`
// over the panels' top: the buttons end above that, so that no blow's number crosses them.
local numbersTop = 770;
local buttonHeight = 80;
local challengeTop = numbersTop - 18 - 38 - buttonHeight;
local infoHeight = 206;

ui.layout([
  ui.group('SkillChallengeGroup', [0, 0], [
    ui.group('skillInfo', [20, challengeTop - infoHeight], [
      ui.plate('mat', [0, 0, 600, infoHeight], 'card'),
      ui.heading('skillName', [20, 10, 560, 48], '', theme.size.title, theme.ink),
      ui.paragraph('skillText', [20, 58, 560, 84], '', theme.size.body, theme.ink),
      ui.label('skillInfo', [20, 142, 560, 28], 'Tap a target to choose it.', theme.size.small, theme.faded),
      ui.group('mismatch', [20, 172], [
        // A tag shown alone stands first ("pos0"); with both, the level's comes second ("pos1").
        ui.tag('1', [0, 0, 150, 32], 'Other job', theme.red) + ui.tweens([
          { twname: 'pos0', time: 0, properties: { x: 0 } },
          { twname: 'pos1', time: 0, properties: { x: 0 } },
        ]),
        ui.tag('0', [0, 0, 150, 32], 'Low level', theme.orange) + ui.tweens([
          { twname: 'pos0', time: 0, properties: { x: 0 } },
          { twname: 'pos1', time: 0, properties: { x: 160 } },
        ]),
        ui.label('power', [320, 0, 240, 32], '', theme.size.small, theme.ink, 'right'),
      ]),
    ]) + ui.tweens([
      { time: 0.5, from: { alpha: 0 }, fromDelta: { y: -60 }, properties: { transition: 'easeOutCubic' } },
      { twname: 'blink', time: 0.6, properties: { alpha: 0.75, repeatCount: 4, reverse: true } },
      { twname: 'hide', time: 0.3, properties: { alpha: 1 } },
    ]),
    // Above the party's panels, which a skill on a friend asks to be tapped. The line that asks for the skill stands on
    // a band of its own: bare, the battle's background and its candles would show through its letters.
    ui.group('skillChallenge', [20, challengeTop], [
      ui.plate('coopBand', [0, 3, 600, 32], 'round', theme.night),
      ui.label('coopInfo', [16, 3, 568, 32], '', theme.size.small),
      ui.button('cancel', [0, 38, 280, buttonHeight], 'Cancel', sound='CANCEL'),
      ui.button('challenge', [320, 38, 280, buttonHeight], 'Use it', 'primary'),
    ]) + ui.tweens({ time: 0.5, from: { alpha: 0 }, fromDelta: { y: 60 }, properties: { transition: 'easeOutCubic' } }),
  ]),
])
