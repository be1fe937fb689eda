// Every book, with its looks and its skill. The master data, the pictures and the voices are made from this list.
local theme = import 'theme.libsonnet';

// `skill` is its name and one of the patterns of master/skills.jsonnet.
local book(id, rarity, name, icon, color, skill, comment) = {
  id: id,
  job: std.floor(id / 1000) - 1,
  rarity: rarity,
  name: name,
  icon: icon,
  color: color,
  skill: { name: skill[0], pattern: skill[1] },
  comment: comment,
  // The server alone holds the art of the rarest.
  remote: rarity == 4,
  fullMovie: rarity == 4,
};

local rust = '#c8743c', sand = '#d8b060', steel = '#8fa4c8', moss = '#8ab048', ice = '#78cfe8', plum = '#8a64d8';

[
  book(1001, 0, 'The Squire', 'barbute', steel, ['First Lunge', 'strike'], 'Forty pages of polishing armour, and one of glory.'),
  book(1002, 0, 'Goblin Tales', 'goblin-head', moss, ['Ankle Biter', 'flurry'], 'Several corners have been chewed off.'),
  book(1003, 0, 'Call of the Pack', 'werewolf', steel, ['Moon Howl', 'rouse'], 'It howls when it is shelved alone.'),
  book(1004, 1, 'Northern Saga', 'viking-head', rust, ['Longship Charge', 'strike'], 'Smells of salt, smoke and bad decisions.'),
  book(1005, 1, 'The Labyrinth', 'minotaur', theme.red, ['Dead End', 'taunt'], 'No reader has found the last chapter.'),
  book(1006, 2, 'The Narrow Pass', 'spartan-helmet', sand, ['Shield Wall', 'guard'], 'A short book that will not give an inch.'),
  book(1007, 2, 'Way of the Blade', 'samurai-helmet', theme.red, ['Paper Cut', 'snipe'], 'Every sentence ends in a single stroke.'),
  book(1045, 3, 'The Lion Herald', 'lion', theme.orange, ['Royal Roar', 'sweep'], 'The herald of the library, and its loudest book.'),
  book(1008, 3, 'The Black Knight', 'black-knight-helm', plum, ['Midnight Joust', 'sunder'], 'Its author is unknown, and prefers it so.'),
  book(1009, 4, 'Ember Codex', 'wyvern', '#f06a3c', ['Burning Chapter', 'sweep'], 'Bound in scales. Keep away from other paper.'),

  book(2001, 0, 'Garden Diary', 'sunflower', sand, ['Morning Dew', 'mend'], 'A flower is pressed between every two pages.'),
  book(2002, 0, 'Bedtime Rabbit', 'rabbit-head', theme.pink, ['Lullaby', 'soothe'], 'Nobody has stayed awake to the end.'),
  book(2003, 0, 'The Frog Prince', 'frog-prince', theme.green, ['Lucky Kiss', 'chanceHeal'], 'Still waiting for the right reader.'),
  book(2004, 1, 'Fairy Almanac', 'fairy', theme.teal, ['Pixie Dust', 'regenerate'], 'Lists every full moon and who danced under it.'),
  book(2005, 1, 'Swan Song', 'swan', ice, ['White Feather', 'cleanse'], 'Its last page is the loveliest.'),
  book(2006, 2, 'Sea Letters', 'mermaid', theme.blue, ['Rising Tide', 'healAll'], 'Arrived in two hundred bottles.'),
  book(2007, 2, 'The Rose Sonnets', 'rose', '#e85a7a', ['Hidden Thorn', 'strike'], 'Fourteen lines, and a thorn in each.'),
  book(2090, 3, 'The Unicorn Atlas', 'deer', theme.purple, ['Horn of Dawn', 'healAll'], 'Maps the places that only the kind can find.'),
  book(2008, 3, 'Winged Verses', 'pegasus', ice, ['Updraft', 'rally'], 'Has to be tied to its shelf.'),
  book(2009, 4, 'Second Chances', 'angel-wings', '#f0c060', ['Turn Back the Page', 'revive'], 'It opens wherever you left off.'),

  book(3001, 0, 'Clockwork Primer', 'clockwork', sand, ['Spring Loaded', 'strike'], 'Wind it up before reading.'),
  book(3002, 0, 'On Slimes', 'slime', theme.teal, ['Sticky Footnote', 'slow'], 'The pages are hard to get apart.'),
  book(3003, 0, 'Night Owl Notes', 'barn-owl', rust, ['Second Look', 'hint'], 'Written entirely after midnight.'),
  book(3004, 1, 'Opening Gambits', 'chess-knight', steel, ['Knight Fork', 'flurry'], 'It is always three pages ahead of you.'),
  book(3005, 1, 'The Stone Grammar', 'golem-head', sand, ['Heavy Clause', 'guard'], 'Takes two librarians to lift.'),
  book(3006, 2, 'A Study in Ink', 'magnifying-glass', rust, ['Deduction', 'chancePoints'], 'It knows where you have been.'),
  book(3007, 2, 'Sphinx Riddles', 'greek-sphinx', '#e0b040', ['Unanswerable', 'stun'], 'The answers are printed nowhere.'),
  book(3045, 3, 'The Star Almanac', 'ringed-planet', theme.blue, ['Meteor Index', 'sweep'], 'Revised every night, by the sky.'),
  book(3008, 3, 'Winter Treatise', 'ice-golem', ice, ['Cold Logic', 'snipe'], 'Wear gloves from chapter three on.'),
  book(3009, 4, 'Tome of the Deep', 'sea-dragon', '#40a8d8', ['Maelstrom', 'storm'], 'Nobody has got to the bottom of it.'),

  book(4001, 0, 'Ghost Stories', 'ghost', steel, ['Boo!', 'frighten'], 'Written by a ghost writer.'),
  book(4002, 0, 'Guide to Fungi', 'mushroom-gills', theme.red, ['Spore Cloud', 'poison'], 'It has more pages after rain.'),
  book(4003, 0, 'Belfry Gazette', 'evil-bat', plum, ['Night Edition', 'flurry'], 'Printed upside down.'),
  book(4004, 1, "Jester's Jokes", 'jester-hat', theme.pink, ['Punch Line', 'chanceAttack'], 'The joke is usually on the reader.'),
  book(4005, 1, 'Fox Fables', 'fox-head', theme.orange, ['Sour Grapes', 'weaken'], 'Every moral is slightly wrong.'),
  book(4006, 2, "The Captain's Log", 'pirate-captain', theme.teal, ['Broadside', 'sweep'], 'Overdue at eleven other libraries.'),
  book(4007, 2, "Witch's Recipes", 'witch-face', moss, ['Bitter Brew', 'poison'], 'Serves four. Curses six.'),
  book(4090, 3, 'The Raven Rhymes', 'raven', theme.green, ['Dark Refrain', 'storm'], 'It repeats itself, and it means it.'),
  book(4008, 3, 'A Thousand Nights', 'djinn', plum, ['Third Wish', 'rally'], 'It always stops at the best part.'),
  book(4009, 4, 'The Unwritten', 'kraken-tentacle', '#b050c8', ['Flood of Ink', 'sunder'], 'All the stories that nobody finished.'),
]
