// The zones of the world map and of the story, and the quests in them. Zone ids index the player's zone flags, so they
// stay small. The master data and the server's quest data are both made from this list.
local zone(id, name, background, enemies, boss=null, rank=1, after=null, party=4, materials=[], money=300, exp=120, timeAttack=[], tutorial=0) = {
  id: id,
  name: name,
  background: background,
  // The waves of the quest, each a list of [enemy id, level], one battle each: a chain fights the next; the boss comes
  // last, in a wave of its own.
  waves: enemies + (if boss == null then [] else [[boss]]),
  requiredRank: rank,
  after: after,
  party: party,
  // [material id, percent chance of one] after a cleared quest.
  materials: materials,
  money: money,
  exp: exp,
  // Seconds to beat, fastest last.
  timeAttack: timeAttack,
  // The guided battle's script, 0 for none.
  tutorial: tutorial,
};

local wave(level, ids) = [[id, level] for id in ids];

local groups = [
  {
    id: 1,
    name: 'The Reading Room',
    zones: [
      zone(1, 'Front Desk', 1, [wave(1, [9001]), wave(1, [9001, 9002])], materials=[[1, 60], [2, 60]], money=200, exp=80),
      zone(2, 'Quiet Aisles', 1, [wave(2, [9002, 9003]), wave(3, [9003, 9004])], after=1, materials=[[3, 60], [4, 60]], money=250, exp=100),
      zone(3, 'Map Alcove', 2, [wave(4, [9001, 9004]), wave(5, [9002, 9003, 9004])], rank=3, after=2, materials=[[1, 50], [3, 50], [9, 10]], money=300, exp=130),
      zone(4, 'Night Desk', 2, [wave(5, [9003, 9004]), wave(6, [9001, 9002])], [9005, 8], rank=5, after=3, materials=[[5, 25], [6, 25], [9, 20]], money=500, exp=200, timeAttack=[300, 210, 150]),
    ],
  },
  {
    id: 2,
    name: 'The Far Shelves',
    zones: [
      zone(5, 'Ember Stacks', 3, [wave(9, [9011, 9012]), wave(10, [9011, 9011, 9012])], rank=8, after=4, materials=[[1, 50], [5, 30], [10, 10]], money=600, exp=260),
      zone(6, 'Tide Archive', 4, [wave(11, [9013, 9014]), wave(12, [9013, 9014, 9015])], rank=10, after=5, materials=[[2, 50], [6, 30], [10, 10]], money=700, exp=300),
      zone(7, 'Lantern Gallery', 4, [wave(13, [9015, 9012]), wave(14, [9014, 9013])], [9016, 16], rank=12, after=6, materials=[[7, 30], [8, 30], [11, 10]], money=1000, exp=420, timeAttack=[360, 260, 180]),
    ],
  },
  {
    id: 3,
    name: 'The Sealed Stacks',
    zones: [
      zone(8, 'Sand Scrolls', 5, [wave(17, [9021, 9022]), wave(18, [9021, 9022, 9022])], rank=15, after=7, materials=[[3, 50], [7, 30], [11, 10]], money=1100, exp=480),
      zone(9, 'Crystal Vault', 6, [wave(19, [9023, 9024]), wave(20, [9023, 9025])], rank=18, after=8, materials=[[4, 50], [8, 30], [12, 5]], money=1200, exp=540),
      zone(10, 'Star Observatory', 7, [wave(22, [9024, 9025]), wave(23, [9021, 9023, 9025])], [9026, 26], rank=20, after=9, materials=[[11, 30], [12, 15]], money=2000, exp=800, timeAttack=[420, 300, 210]),
    ],
  },
];

// The story: five chapters, each one solo quest. A chapter is one battle, for nobody votes to fight on alone: so its
// one wave is all that it fights, the last chapter's boss with it.
local story = {
  group: 1,
  name: 'The Unfinished Book',
  chapters: [
    zone(11, 'Chapter 1: A Blank Page', 1, [wave(1, [9031])], party=1, money=300, exp=100, tutorial=1),
    zone(12, 'Chapter 2: Ink in the Dark', 2, [wave(3, [9031, 9001])], party=1, after=11, money=400, exp=140, tutorial=2),
    zone(13, 'Chapter 3: The Burning Index', 3, [wave(6, [9011, 9031])], party=1, after=12, money=500, exp=180),
    zone(14, 'Chapter 4: Across the Tide', 4, [wave(9, [9013, 9031])], party=1, after=13, money=600, exp=220),
    zone(15, 'Chapter 5: The Last Line', 5, [wave(12, [9031]) + [[9032, 15]]], party=1, after=14, money=1000, exp=320),
  ],
};

{
  groups: groups,
  story: story,
  zones: std.flattenArrays([group.zones for group in groups]) + story.chapters,
}
