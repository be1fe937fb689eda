// The words for the game's own things, which every screen uses.
local OPPONENT = 1 << 30, FRIEND = 1 << 29;

local numbered(prefix, entries) = { [prefix + entry[0]]: entry[1] for entry in entries };

numbered('ability.name.', [[ability.number, ability.name] for ability in import 'abilities.libsonnet'])
+ numbered('book.job', std.mapWithIndex(function(index, job) [index, job.name], (import 'theme.libsonnet').jobs))
+ numbered('skilloption.skill.type.', [
  [1, 'Attack'],
  [2, 'Attack'],
  [3, 'Attack'],
  [10, 'Heal'],
  [11, 'Heal'],
  [20, 'Weaken'],
  [30, 'Support'],
  [31, 'Support'],
  [40, 'Chance'],
])
// A target's words stand before the type's in a skill's line, so each ends in a space.
+ numbered('skilloption.skill.target.', [
  [0, 'None'],
  [OPPONENT | 1, 'One enemy '],
  [OPPONENT | 2, 'Front enemy '],
  [OPPONENT | 4, 'All enemies '],
  [OPPONENT | 32, 'Random enemies '],
  [FRIEND | 1, 'One ally '],
  [FRIEND | 4, 'Whole party '],
  [FRIEND | 8, 'Yourself '],
  [FRIEND | 16, 'A fallen ally '],
  [FRIEND | 64, 'You and an ally '],
])
+ {
  'money.name': (import 'items.libsonnet').money.name,
  'option.player.comment.def': "Let's read together!",
  'unlock.levelLimit': 'Level cap',
  '%time.secs': 's',
}
