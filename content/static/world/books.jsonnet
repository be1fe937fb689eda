// What the server needs of each readers' book beyond its definition: its innate ability and its unlock steps, each
// with the materials that buy its points. Steps alternate: a higher level cap, then a new ability.
local abilities = import 'abilities.libsonnet';
local books = import 'books.libsonnet';

local LEVEL = 0, ABILITY = 1;
// The ability numbers of each job, in the order in which its books learn them.
local JOB_ABILITIES = [[1, 7, 11, 12], [0, 9, 13], [4, 5], [2, 3, 6, 8, 10, 14]];
local INK = 1, SEAL = 5, VELLUM = 9, CLASP = 10, GOLD_LEAF = 11, STARDUST = 12;

local abilityOf(book, nth) =
  local numbers = JOB_ABILITIES[book.job];
  abilities[numbers[(book.id + nth) % std.length(numbers)]].param(std.min(book.rarity, 3));

local step(book, index) =
  local kind = if index % 2 == 0 then LEVEL else ABILITY;
  {
    unlock: {
      unlockPoint: 10 * (index + 1),
      conditionUnlockedIndex: index - 1,
      type: kind,
      // Every five levels a step, from level 5: well below the cap that the steps before have reached, so that a
      // growing book unlocks along the way rather than only once it has stopped growing.
      conditionLevel: 5 * (index + 1),
      intParam: if kind == LEVEL then [10] else [],
      price: 400 * (index + 1) * (book.rarity + 1),
      objectParam: if kind == ABILITY then abilityOf(book, 1 + std.floor(index / 2)) else null,
    },
    // One exchange gives this many points for these materials.
    exchange: {
      rewardUnlockPoint: 10 * (index + 1),
      materials: [{ materialId: INK + book.job, amount: 2 + index }]
                 + (if index >= 2 then [{ materialId: SEAL + book.job, amount: index - 1 }] else [])
                 + (if index >= 4 then [{ materialId: if book.rarity >= 3 then GOLD_LEAF else VELLUM, amount: 1 }] else [])
                 + (if index >= 6 then [{ materialId: if book.rarity == 4 then STARDUST else CLASP, amount: 1 }] else []),
    },
  };

{
  [std.toString(book.id)]: {
    ability: abilityOf(book, 0),
    steps: [step(book, index) for index in std.range(0, 3 + book.rarity)],
  }
  for book in books
}
