// The party quizzes' title card: the heading, and a title for each kind of party quiz, by the kind's number.
local art = import 'art.libsonnet';
local theme = art.theme;

local kinds = [
  { name: 'Letter Hunt', icon: 'magnifying-glass' },
  { name: 'One Voice', icon: 'public-speaker' },
  { name: 'Elimination', icon: 'crossed-swords' },
  { name: 'Fill the Blanks', icon: 'quill-ink' },
  { name: 'True or False', icon: 'scales' },
  { name: 'Survival', icon: 'heart-plus' },
  { name: 'Quick Draw', icon: 'lightning-trio' },
];

local title(kind) = art.picture(640, 104, [
  art.glow(320, 52, 200, theme.violet, 0.6),
  art.icon(kind.icon, 70, 52, 80, theme.accent),
  art.text(kind.name, 350, 52, 60, theme.gold) + art.stroke(theme.night, 8),
]);

{
  regions: {
    collaboQuiz: art.picture(360, 60, [
      art.rect(0, 0, 360, 60, theme.panel, 30) + art.stroke(theme.brass, 3),
      art.text('PARTY QUIZ', 180, 30, 34, theme.accent),
    ]),
    // A letter tile of the fill-letters quiz, the size of a blank.
    mat_fillLetters1: art.picture(68, 90, [
      art.rect(0, 5, 68, 85, '#08061a60', 14),
      art.box(0, 0, 68, 85, [[0.05, '#4a3fa0'], [0.95, '#2a235f']], 14, theme.rim),
    ]),
  } + {
    ['collaboQuizTitle_' + (10 * (i + 1))]: title(kinds[i])
    for i in std.range(0, std.length(kinds) - 1)
  },
}
