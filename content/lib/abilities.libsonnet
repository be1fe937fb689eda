// The passive abilities, in the order of their numbers. `power` is that of the first grade; a chance is in thousandths.
local UNIQUE = -2147483648, MOST_POWERFUL = 1 << 30, LOW_POWER_STRENGTH = 1 << 29;

// Many abilities work only on questions of one genre (the numbers of master/quizzes.jsonnet) or of one difficulty
// (0 easy to 3 very hard); -1 is any.
local SCIENCE = 1, HISTORY = 2, GEOGRAPHY = 3, ARTS = 4, EVERYDAY = 5, SPACE = 6, NATURE = 7, LITERATURE = 12, MUSIC = 13;
local EASY = 0, NORMAL = 1, HARD = 2, VERY_HARD = 3;

local ability(name, desc, power, flags=0, genre=-1, difficulty=-1) =
  { name: name, desc: desc, power: power, flags: flags, genre: genre, difficulty: difficulty };

std.mapWithIndex(function(number, entry) entry {
  number: number,
  // As an AbilityParam. Grades count from 0.
  param(grade):: {
    type: entry.flags + number,
    desc: entry.desc,
    genre: entry.genre,
    difficulty: entry.difficulty,
    grade: grade,
    power: entry.power * (grade + 1),
  },
}, [
  ability('Second Wind', 'A right answer restores HP.', 10, genre=NATURE, difficulty=EASY),
  ability('Sharp Wit', 'A right answer may hit critically.', 30, genre=HISTORY, difficulty=HARD),
  ability('Inspiration', 'A right answer may earn an extra skill point.', 40, genre=MUSIC),
  ability('Intuition', 'A wrong option may vanish.', 30, difficulty=VERY_HARD),
  ability('Cliffhanger', 'You may survive a fatal blow with 1 HP.', 50),
  ability('Sidestep', 'You may dodge an attack.', 20, genre=GEOGRAPHY, difficulty=NORMAL),
  ability('Speed Reading', 'Your skills are ready again sooner.', 1),
  ability('Eloquence', 'Your skills are stronger.', 30, UNIQUE, LITERATURE),
  ability('Head Start', 'Your skills begin partly charged.', 50, UNIQUE),
  ability('Sequel', 'A right answer may hasten your revival.', 50, genre=ARTS, difficulty=NORMAL),
  ability('Royalties', 'Quests pay more coins.', 20),
  ability('Last Stand', 'Your attack rises when your HP is low.', 5, genre=SPACE),
  ability('Plot Twist', 'Critical hits are likelier when your HP is low.', 50, difficulty=HARD),
  ability('Page Turner', 'A run of right answers earns skill points.', 1, MOST_POWERFUL | LOW_POWER_STRENGTH, SCIENCE, NORMAL),
  ability('Home Ground', 'Cooperative quizzes favour one genre.', 0, genre=EVERYDAY),
])
