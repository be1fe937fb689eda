local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local NOTICE_Y = 220;

// The title card of a party quiz over a backdrop that is light for a player's skill and dark for an enemy's, and the
// notice that an enemy prepares one. "shift" moves the card to the top while the quiz starts, "scaledown" makes it
// small there for the quiz itself. The card's pictures come with the battle's first party quiz, so that a battle
// without one never holds their sheet.
ui.layout([
  ui.quad('white', [320 - 25, 568 - 25, 50, 50], '#ffffff', 0) + ui.set({ pivotX: 25, pivotY: 25, x: 320, y: 568, scaleX: 14, scaleY: 22.72 }) + ui.tweens([
    { twname: 'show', time: 0.5, properties: { alpha: 0.5 } },
    { twname: 'hide', time: 0, properties: { alpha: 0 } },
    { twname: 'player', time: 0, properties: { color: theme.rgb('#ffffff'), alpha: 0.81 } },
    { twname: 'enemy', time: 0, properties: { color: theme.rgb('#000000') } },
  ]),
  ui.group('sprite', [0, 300], [
    ui.slot('collaboQuiz', [140, 0]) + ui.tweens([
      { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
      { twname: 'scaledown', time: 0, properties: { alpha: 0, delay: 0.5 } },
    ]),
    ui.slot('collaboQuizName', [0, 48]) + ui.pivot(320, 52),
    ui.slot('light', [0, 48]) + ui.pivot(320, 52) + ui.additive + ui.set({ alpha: 0 }) + ui.tweens(
      { twname: 'show', time: 0.8, from: { alpha: 0.9, scaleX: 1, scaleY: 1 }, properties: { alpha: 0, scaleX: 1.3, scaleY: 1.3, delay: 0.2 } }
    ),
    // As tall as two lines of the rule, the most that any kind's rule takes.
    ui.group('rule', [40, 176], [
      ui.plate('', [0, 0, 560, 96], 'card'),
      ui.label('QuizRule', [24, 12, 512, 72], '', theme.size.body, theme.ink, 'left', 'center', lines=true) + ui.as('sorv.text.TypingTextField'),
    ]) + ui.tweens([
      { twname: 'show', time: 0.4, from: { alpha: 0 }, fromDelta: { y: 40 }, properties: { alpha: 1, delay: 0.4 } },
      { twname: 'shift', time: 0.3, properties: { alpha: 0 } },
    ]),
  ]) + ui.tweens([
    { twname: 'show', time: 0.4, from: { alpha: 0, y: 340 }, properties: { alpha: 1, y: 300, transition: 'easeOutBack' } },
    // Under the log's line, whose popups the party's skills bring while the cut-in shows, and over the skill's book.
    { twname: 'shift', time: 0.4, properties: { y: 140, transition: 'easeOutQuart' } },
    { twname: 'scaledown', time: 0.4, properties: { y: 0, scaleX: 0.7, scaleY: 0.7, x: 96, transition: 'easeOutQuart' } },
  ]),
  // Over the enemy, whose skill it announces: a question that the notice meets is still being answered below it.
  ui.group('enemySprite', [40, NOTICE_Y], [
    ui.plate('', [0, 0, 560, 110], 'panel'),
    ui.icon('', [24, 15, 80, 80], 'crossed-swords', theme.ruby[0]),
    ui.heading('', [120, 0, 420, 110], '%collabo.enemy.prepare'),
  ]) + ui.tweens({ twname: 'show', time: 0.3, from: { alpha: 0, scaleX: 1.2, scaleY: 1.2 }, properties: { alpha: 1, scaleX: 1, scaleY: 1 } }),
])
