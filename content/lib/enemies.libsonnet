// The enemies of the quests. They are books as well, drawn with the art of a readers' book (`looks`), with a skill
// of master/skills.jsonnet's patterns and the times of their attacks in milliseconds. `hp` and `atk` are at level 1
// and grow by a tenth of that with each level.
//
// Each enemy has pictures, voices and a skill movie of its own number, made from its looks: the movie names the skill,
// so one that an enemy shared with the book it wears would name that book's skill in place of the enemy's.
local books = import 'books.libsonnet';

local enemy(id, name, looks, job, skill, attackEvery, skillEvery, hp, atk, boss=false) =
  local book = [b for b in books if b.id == looks][0];
  {
    id: id,
    name: name,
    looks: looks,
    icon: book.icon,
    color: book.color,
    remote: book.remote,
    fullMovie: book.fullMovie,
    job: job,
    rarity: if boss then 3 else 1,
    skill: { name: skill[0], pattern: skill[1] },
    attackInterval: attackEvery,
    skillInterval: skillEvery,
    hp: hp,
    atk: atk,
    boss: boss,
  };

[
  enemy(9001, 'Dog-eared Goblin', 1002, 0, ['Nibble', 'strike'], 9000, 24000, 900, 40),
  enemy(9002, 'Stray Wolf', 1003, 0, ['Snap', 'strike'], 8000, 22000, 800, 46),
  enemy(9003, 'Paper Slime', 3002, 2, ['Goo', 'slow'], 10000, 20000, 1100, 32),
  enemy(9004, 'Dusty Owl', 3003, 2, ['Screech', 'frighten'], 9000, 26000, 850, 38),
  enemy(9005, 'The Night Clerk', 1008, 0, ['Late Fee', 'sweep'], 8000, 18000, 3600, 60, true),

  enemy(9011, 'Ember Bat', 4003, 3, ['Cinders', 'flurry'], 7000, 21000, 1300, 52),
  enemy(9012, 'Cinder Golem', 3005, 2, ['Stone Skin', 'guard'], 12000, 25000, 2200, 58),
  enemy(9013, 'Tide Mermaid', 2006, 1, ['Undertow', 'healAll'], 9000, 20000, 1500, 48),
  enemy(9014, 'Salt Captain', 4006, 3, ['Cannonade', 'sweep'], 8500, 22000, 1700, 56),
  enemy(9015, 'Lantern Ghost', 4001, 3, ['Flicker', 'frighten'], 8000, 19000, 1400, 50),
  enemy(9016, 'The Ink Kraken', 4009, 3, ['Ink Flood', 'poison'], 7500, 16000, 6400, 78, true),

  enemy(9021, 'Sand Sphinx', 3007, 2, ['Riddle Lock', 'stun'], 9000, 20000, 2400, 66),
  enemy(9022, 'Dune Witch', 4007, 3, ['Hex', 'poison'], 8500, 21000, 2100, 70),
  enemy(9023, 'Crystal Knight', 1006, 0, ['Glass Wall', 'guard'], 11000, 24000, 3000, 72),
  enemy(9024, 'Frost Golem', 3008, 2, ['Hail', 'sweep'], 9500, 20000, 2800, 74),
  enemy(9025, 'Star Djinn', 4008, 3, ['Wish Unmade', 'weaken'], 8000, 18000, 2600, 76),
  enemy(9026, 'The Last Dragon', 1009, 0, ['Final Chapter', 'storm'], 7000, 15000, 9800, 92, true),

  enemy(9031, 'Blank Page', 3001, 2, ['Erase', 'strike'], 9000, 22000, 1000, 44),
  enemy(9032, 'The Unfinished Knight', 1045, 0, ['Half a Vow', 'sunder'], 8000, 18000, 4200, 64, true),
]
