// The passive abilities, in the order of their numbers. `power` is that of the first grade; a chance is in thousandths.
local UNIQUE = -2147483648, MOST_POWERFUL = 1 << 30, LOW_POWER_STRENGTH = 1 << 29;

local ability(name, desc, power, flags=0) = { name: name, desc: desc, power: power, flags: flags };

std.mapWithIndex(function(number, entry) entry {
  number: number,
  // As an AbilityParam. Grades count from 0.
  param(grade):: { type: entry.flags + number, desc: entry.desc, genre: -1, difficulty: -1, grade: grade, power: entry.power * (grade + 1) },
}, [
  ability('Second Wind', 'A right answer restores HP.', 10),
  ability('Sharp Wit', 'A right answer may hit critically.', 30),
  ability('Inspiration', 'A right answer may earn an extra skill point.', 40),
  ability('Intuition', 'A wrong option may vanish.', 30),
  ability('Cliffhanger', 'You may survive a fatal blow with 1 HP.', 50),
  ability('Sidestep', 'You may dodge an attack.', 20),
  ability('Speed Reading', 'Your skills are ready again sooner.', 1),
  ability('Eloquence', 'Your skills are stronger.', 30, UNIQUE),
  ability('Head Start', 'Your skills begin partly charged.', 50, UNIQUE),
  ability('Sequel', 'A right answer may hasten your revival.', 50),
  ability('Royalties', 'Quests pay more coins.', 20),
  ability('Last Stand', 'Your attack rises when your HP is low.', 5),
  ability('Plot Twist', 'Critical hits are likelier when your HP is low.', 50),
  ability('Page Turner', 'A run of right answers earns skill points.', 1, MOST_POWERFUL | LOW_POWER_STRENGTH),
  ability('Home Ground', 'Cooperative quizzes favour one genre.', 0),
])
