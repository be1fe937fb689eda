local theme = import 'theme.libsonnet';

// The genres are numbered first and then their branches: Science is 1, Space 6 and Nature 7.
local parents = [
  ['Science', theme.blue, ['Space', 'Nature']],
  ['History', theme.orange, ['Antiquity', 'Inventions']],
  ['Geography', theme.green, ['Capitals', 'Landscapes']],
  ['Arts', theme.purple, ['Literature', 'Music']],
  ['Everyday', theme.red, ['Food', 'Sports']],
];
local count = std.length(parents);
local genre(id, name, color, parent) = { id: id, name: name, color: theme.rgb(color), parent: parent };
local genres = [genre(i + 1, parents[i][0], parents[i][1], 0) for i in std.range(0, count - 1)] + [
  genre(count + 2 * i + branch + 1, parents[i][2][branch], parents[i][1], i + 1)
  for i in std.range(0, count - 1)
  for branch in [0, 1]
];

// The id of a cooperative quiz is its type plus one. `judgeAt` is how long after its result the kind shows its
// banner (and, for the common question, the right answer half a second later); the result time leaves the banner
// 1.6 s on screen after that, and so ends it before the turns or the skill's movie come back.
local game(type, name, seconds, desc, descOthers='', param=[], judgeAt=1) =
  local resultTime = judgeAt * 1000 + 2000;
  {
    id: type + 1,
    type: type,
    name: name,
    desc: desc,
    descOthers: descOthers,
    quizLimitTime: seconds * 1000,
    successDelayTime: resultTime,
    failureDelayTime: resultTime,
    timeoverDelayTime: resultTime,
    param: param,
  };
local games = [
  game(0, 'Letter Hunt', 30, 'Answer as the letters come to light!', 'Break the jewels to reveal the letters!', [700, 12, 120, 2], judgeAt=2.1),
  game(1, 'One Voice', 15, 'Everyone answers the same question!', judgeAt=2),
  game(2, 'Elimination', 20, 'Strike out the wrong answers together!', judgeAt=1.8),
  game(3, 'Fill the Blanks', 25, 'Spell the answer, a letter each!', judgeAt=1.6),
  game(4, 'True or False', 20, 'Answer quickly and light every lamp!', param=[6]),
  // On success the series shows its last answers half a second before the result.
  game(5, 'Survival', 10, 'One of you must last to the end!', param=[3], judgeAt=1.5),
  game(6, 'Quick Draw', 12, 'The first right answer wins!', judgeAt=2),
];

local byId = import 'byId.libsonnet';
{
  quizGenreMap: byId(genres),
  quizGenreIdMax: std.length(genres),
  rule: { parentQuizGenre: std.range(1, count) },
  collaboQuizMap: byId(games),
}
