local theme = import 'theme.libsonnet';

{
  version: 1,
  // Texture trace, review mode, filming mode; no guilds, no guest rooms, no appraisal, no quiz posting.
  screening: { flags: [0, 0, 0, 0, 0, 1, 1] },

  playerRank: { maxRank: 60, points: [40 + 20 * rank + rank * rank for rank in std.range(0, 59)] },
  // One table for each rarity.
  expTableMap: {
    [std.toString(id)]: { id: id, points: [(4 + id) * (10 + 3 * level + std.floor(level * level / 6)) for level in std.range(0, 80)] }
    for id in std.range(1, std.length(theme.rarities))
  },

  loadingTips: [
    { id: 10, message: 'Every right answer charges the skills of your books.' },
    { id: 11, message: 'The harder the question, the harder you hit.' },
    { id: 20, message: 'A deck holds three main books and four in support.' },
    { id: 21, message: 'Each of the four jobs has its own deck and its own rank.' },
    { id: 30, message: 'Up to four readers can take on a quest together.' },
    { id: 31, message: 'A fallen reader comes back by answering correctly.' },
    { id: 40, message: 'Friends on your board lend you their abilities.' },
    { id: 41, message: 'Trade inks and seals to unlock what a book can do.' },
  ],
}
