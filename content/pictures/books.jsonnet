// The icon and the card of each book. They are laid over the frames of common0, so they leave its rim free.
local art = import 'art.libsonnet';
local theme = art.theme;

local cover(book, width, height, y, shapes, starsHeight=height) =
  local inside = art.rect(5, 5, width - 10, height - 10, [theme.darker(book.color, 0.5), theme.darker(book.color, 0.84)], 11);
  art.picture(width, height, art.group([
    inside,
    if book.rarity >= 3 then art.rays(width / 2, y, height * 0.75, theme.lighter(book.color)) { opacity: 0.3 },
    art.glow(width / 2, y, width * 0.6, book.color, 0.6),
    art.stars(3 + 3 * book.rarity, width, starsHeight, book.id),
    shapes,
  ]) { clip: inside }) { remote: book.remote };

local icon(book) = cover(book, 120, 120, 66, art.figure(book.icon, 60, 66, 86, book.color));

// The deck lays its figures over the card's lower band (from y 192), so the rarity stars stand along the top, between
// the class mark of the card's left corner and the deck's own at the right, and no twinkle falls into the band.
local card(book) = cover(book, 158, 270, 122, starsHeight=186, shapes=[
  art.box(11, 11, 136, 248, 'none', 7, theme.brass + '70', 1),
  art.dial(79, 122, 60, ticks=48),
  art.figure(book.icon, 79, 122, 116, book.color),
  [art.star(79 + 14 * (i - book.rarity / 2), 26, 6.5) + art.stroke(theme.night, 2.5) for i in std.range(0, book.rarity)],
]);

{
  ['book-' + book.id + picture[0]]: picture[1]
  for book in import 'books.libsonnet'
  for picture in [['-icon_s', icon(book)], ['-card', card(book)]]
}
