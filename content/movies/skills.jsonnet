// The skill movie of each book. A battle waits for it to end, so none may be missing.
local art = import 'art.libsonnet';
local s = import 'sound.libsonnet';
local theme = art.theme;

local sound = s.effect([s.track(s.wind, 'C5:3'), s.track(s.harp, '-:2 C5:0.6 E5 G5 C6 E6+G6:6'), s.track(s.drum, '-:4.4 C3:2')]);
local title(book, size) = art.picture(440, 2 * size, art.text(book.skill.name, 220, size, size, theme.gold) + art.stroke(theme.night, size / 6));
local figure(book, size) = art.picture(size, size, art.figure(book.icon, size / 2, size / 2, size * 0.94, book.color));

// A band across the screen. It must end before the tween SMALL_MOVIE_SCALE_AND_ALPHA does, which disposes it. Its
// height fits, with the tween's overshoot, between the battle log's line and a question's card (see Mp4S).
local small(book) = {
  width: 700,
  height: 220,
  fps: 20,
  seconds: 1.8,
  layers: [
    {
      picture: art.picture(700, 220, [
        art.rect(0, 0, 700, 220, [theme.darker(book.color, 0.6), theme.darker(book.color, 0.88)]),
        art.rays(170, 110, 420, theme.lighter(book.color)) { opacity: 0.3 },
        art.glow(170, 110, 190, book.color, 0.7),
        art.rect(0, 0, 700, 6, theme.brass),
        art.rect(0, 214, 700, 6, theme.brass),
      ]),
    },
    { picture: figure(book, 200), x: [[0, -460], [0.25, -220], [0.4, -190], [1.8, -176]], y: 0 },
    { picture: title(book, 36), x: [[0.2, 320], [0.45, 124], [0.6, 114]], alpha: [[0.2, 0], [0.45, 1]] },
  ],
};

// The player turns a full movie a quarter clockwise, so all in it lies turned the other way, and x runs down the screen.
local full(book) = {
  width: 960,
  height: 540,
  fps: 20,
  seconds: 3,
  layers: [
    {
      picture: art.picture(960, 540, [
        art.rect(0, 0, 960, 540, theme.darker(book.color, 0.88)),
        art.rays(380, 270, 620, theme.lighter(book.color)) { opacity: 0.3 },
        art.glow(380, 270, 420, book.color, 0.7),
        art.stars(40, 960, 540, book.id),
      ]),
    },
    { picture: art.picture(480, 480, art.dial(240, 240, 214)), x: -100, rotate: [[0, 0], [3, 50]], alpha: [[0, 0], [0.6, 1]] },
    { picture: figure(book, 340), x: -100, rotate: -90, scale: [[0, 0.2], [0.4, 1.08], [0.6, 0.94], [3, 1.04]], alpha: [[0, 0], [0.3, 1]] },
    { picture: title(book, 40), x: [[0.4, 260], [0.7, 200]], rotate: -90, alpha: [[0.4, 0], [0.7, 1]] },
  ],
};

{
  ['book-' + book.id + '-skillskit_movie' + (if book.fullMovie then '' else '_s')]:
    (if book.fullMovie then full(book) else small(book)) { sound: sound, remote: book.remote }
  // An enemy's movie names the enemy's skill, not that of the book whose looks it wears.
  for book in (import 'books.libsonnet') + (import 'enemies.libsonnet')
}
