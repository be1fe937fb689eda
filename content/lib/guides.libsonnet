// The guides of the tutorial and of the notices: each page a picture and a text. `callouts` point the way in the
// tutorial's steps. The notices' guides are 10 plus the notice's flag.
local page(icon, text) = { icon: icon, text: text };

[
  {
    id: 1,
    pages: [
      page('card-pick', 'A deck holds three main books,\nwhose skills you use in battle.'),
      page('stack', 'Four more books in support\nlend their abilities to the three.'),
      page('bookmarklet', 'Each job keeps a deck of its own.'),
    ],
    callouts: ['Build your deck here', 'Put a book in a support slot', 'Go back when you are done'],
  },
  {
    id: 2,
    pages: [page('treasure-map', 'Stories wait in every land\nof the world map.')],
    callouts: ['Set out into the world', 'Read the next story'],
  },
  {
    id: 3,
    pages: [page('shop', 'New books come from the shop.')],
    callouts: ['Visit the book shop', 'Draw your first book'],
  },
  {
    id: 12,
    pages: [
      page('open-book', 'Every book has its skill,\nits abilities and its story.'),
      page('padlock', 'Lock a book you love,\nso that it is never traded away.'),
    ],
  },
  {
    id: 13,
    pages: [page('key', 'Inks and seals unlock\nwhat a book can do.')],
  },
  {
    id: 14,
    pages: [page('three-friends', 'Friends lend you the abilities\non their board.')],
  },
  {
    id: 15,
    pages: [page('crossed-swords', 'A guild shares one board\namong all its readers.')],
  },
]
