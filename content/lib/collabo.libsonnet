// What the layouts of the quizzes that the whole party plays share: the question card under its countdown and the
// option buttons with a mark for each player who chose them.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;
local jobNames = ['brave', 'love', 'logic', 'strange'];

{
  // The card: genre, countdown and gauge over the question, typed in or revealed character by character. Its top
  // stays below 140, where the battle log's popup line ends, and the title card stands above that line.
  question(box, countdown='15.0'): ui.group('QuestionGroup', [box[0], box[1]], [
    ui.plate('mat', [0, 0, box[2], box[3]], 'card'),
    // White on a band that the code tints in the genre's colour, as on the ordinary question's card.
    ui.drawing('genreBand', [20, 15, 260, 44], art.box(0, 0, 260, 44, '#ffffff', 22, '#ffffff', 0)),
    ui.label('genre', [20, 15, 260, 44], '', theme.size.body, '#ffffff', bold=true) + ui.outlined(),
    ui.label('timer', [box[2] - 186, 12, 166, 50], countdown, theme.size.title, theme.ink, 'right', bold=true) + ui.tweens([
      { twname: 'yellow', time: 0, properties: { rgb: theme.rgb(theme.ink) } },
      { twname: 'red', time: 0, properties: { rgb: theme.rgb(theme.ruby[1]) } },
    ]),
    // The code shrinks the bar by its scale, so it is a plain picture over its track.
    ui.drawing('', [16, 68, box[2] - 32, 12], art.box(0, 0, box[2] - 32, 12, theme.night, 6, theme.rim + '40', 1)),
    ui.drawing('timeGauge', [18, 70, box[2] - 36, 8], art.rect(0, 0, box[2] - 36, 8, theme.lit(theme.green), 4)),
    ui.paragraph('questionText', [20, 88, box[2] - 40, box[3] - 98], '', theme.size.body, theme.ink, 'left', 'top')
    + ui.as('sorv.text.TypingTextField'),
    ui.paragraph('questionMaskedText', [20, 88, box[2] - 40, box[3] - 98], '', theme.size.body, theme.ink, 'left', 'top')
    + ui.as('sorv.text.MaskedTextField') + ui.hidden,
  ]),

  // A player's mark: it slides in from the right to x 560, and an earlier one moves 27 to the left.
  mark(player, y): ui.image('ChoiceMark' + player, [620, y, 24, 24], 'ui0@glow', theme.text) + ui.set({ visible: false, alpha: 0 })
    + ui.tweens([
      { twname: 'show', time: 0.5, properties: { x: 560, alpha: 1, transition: 'easeOutQuart' } },
      { twname: 'shift', time: 0.3, delta: { x: -27 } },
    ] + [
      { twname: jobNames[j], time: 0, properties: { rgb: theme.rgb(theme.jobs[j].color) } }
      for j in std.range(0, 3)
    ]),

  // Option n of a kind with `count` options: "chosen" + i slides the chosen one to the answer place and fades and
  // shrinks the rest in their rows. Each turns and scales about its middle, so that a row that shrinks stays centred in
  // its place and the chosen one, come over the first row, covers that row's shrunken button wholly.
  local shrunk = 0.85,
  option(n, count, box, answerY, marks=true, masked=true):
    local half = [box[2] / 2, box[3] / 2];
    local at(y) = y + half[1];
    local faded = { alpha: 0.25, scaleX: shrunk, scaleY: shrunk };
    local whole = { scaleX: 1, scaleY: 1 };
    ui.group('option' + n, [box[0], box[1]], [
      ui.pressable('option', [0, 0, box[2], box[3]], skin='secondary', sound='SILENT', children=[
        ui.label('optionText', [84, 0, box[2] - 190, box[3] - 5], '', theme.size.button, bold=true)
        + (if masked then ui.as('sorv.text.MaskedTextField') else {}),
        ui.icon('answer', [12, (box[3] - 64) / 2, 64, 64], 'check-mark', theme.green) + ui.set({ alpha: 0 }),
      ]),
      ui.icon('incorrect', [12, (box[3] - 64) / 2, 64, 64], 'close', theme.ruby[1]) + ui.set({ alpha: 0 }),
      if marks then [self.mark(p, (box[3] - 24) / 2) for p in std.range(0, 3)],
    ]) + ui.pivot(half[0], half[1]) + ui.tweens(
      [
        {
          twname: 'chosen' + i,
          time: 0.3,
          properties: if i == n then whole { y: at(answerY), transition: 'easeOutQuart' } else faded,
        }
        for i in std.range(0, count - 1)
      ] + [
        // At the reveal both rows go back to their own places: the answer place holds the chosen row, and the right
        // row brought there would stand over it, or over the first row when nobody chose.
        { twname: 'incorrect', time: 0.3, properties: faded { y: at(box[1]), transition: 'easeOutQuart' } },
        { twname: 'correct', time: 0.3, properties: whole { alpha: 1, y: at(box[1]), transition: 'easeOutQuart' } },
        { twname: 'reset', time: 0.2, properties: whole { alpha: 1, y: at(box[1]) } },
        { twname: 'select', time: 0.5, properties: { x: -700 + half[0], transition: 'easeInQuart' } },
      ]
    ),
}
