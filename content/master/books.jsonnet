local byId = import 'byId.libsonnet';
local voices = import 'voices.libsonnet';

local greeting = [voices.greeting.id], cheer = [voices.cheer.id], sigh = [voices.sigh.id];

// By battle situation: start, win, lose; the skill's cut-in (10), death (13), revival (15) and thanks (18).
local battleVoices = [greeting, cheer, sigh, null, null, null, null, null, null, null, cheer, null, null, sigh, null, greeting, null, null, cheer];

// By job: slashes and blows, then two kinds of magic, then claws.
local attackEffects = [[4, 1], [6, 1], [5, 3], [2, 4]];

local bookDef(book) = {
  id: book.id,
  name: book.name,
  comment: book.comment,
  job: book.job,
  // A legendary book joins any deck, and a first edition that of the next job too.
  jobBits: if book.rarity == 4 then -1 else 1 << book.job | (if book.rarity == 2 then 1 << (book.job + 1) % 4 else 0),
  rarity: book.rarity,
  rsrc: book.id,
  skill: book.id,
  attackEffect: attackEffects[book.job][1 - book.id % 2],
  expTableType: book.rarity + 1,
  battleVoices: battleVoices,
  uiVoices: [greeting, cheer],
  skillMovieType: if book.fullMovie then 2 else 1,
};

local charaDef(character) = {
  id: character.id,
  name: character.name,
  rsrc: character.id,
  genderCharaIds: std.get(character, 'genderCharaIds'),
  homeAnimation: ['happy', 'talk'],
  homeVoices: [cheer, greeting],
};

local readersBooks = import 'books.libsonnet';

// An enemy wears the looks and the voices of a readers' book, and never joins a deck. Its art lies under its own
// number, since its skill movie names its own skill. The movie is of its looks' kind: a small one is scaled out and
// taken away by the battle, a full one goes itself.
local enemyDef(enemy) = {
  id: enemy.id,
  name: enemy.name,
  job: enemy.job,
  jobBits: 1 << enemy.job,
  rarity: enemy.rarity,
  rsrc: enemy.id,
  skill: enemy.id,
  attackEffect: attackEffects[enemy.job][enemy.id % 2],
  expTableType: 1,
  battleVoices: battleVoices,
  skillMovieType: if enemy.fullMovie then 2 else 1,
  organizeDisabled: true,
  enemyParam: { layerFrontest: enemy.boss },
};

// What a supporting character says after a wrong answer: first when the right option stays hidden, then when it is
// the first, second, third or fourth.
local ordinals = ['first', 'second', 'third', 'fourth'];
local charaMessage(id, hidden, shown) = {
  id: id,
  message: [hidden] + [shown % ordinal for ordinal in ordinals],
  voice: [voices.sigh.id] + [voices.cheer.id for ordinal in ordinals],
  animation: ['talk'] + ['happy' for ordinal in ordinals],
};

{
  charaMessageMap: byId([
    charaMessage(1, 'Hoo... not that one. Look again next time!', 'Hoo! It was the %s one. Remember it!'),
    charaMessage(5, 'A fine guess, but a guess all the same.', 'The %s answer, my young reader. Note it well.'),
    charaMessage(6, 'Mrrow. Even cats miss sometimes.', 'Psst, it was the %s one. Mrrow.'),
  ]),
  bookMap: byId(std.map(bookDef, readersBooks) + std.map(enemyDef, import 'enemies.libsonnet')),
  charaMap: byId(std.map(charaDef, import 'characters.libsonnet')),
}
