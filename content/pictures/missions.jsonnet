// The event banners of the home screen, the picture of a system mail, and the closing pages of the first mission.
local art = import 'art.libsonnet';
local theme = art.theme;

// The size of home's banner button.
local banner(title, line, icon, color, seed) = art.picture(570, 110, [
  art.rect(0, 0, 570, 110, [theme.darker(color, 0.2), theme.darker(color, 0.7)], 20),
  art.stars(12, 570, 110, seed),
  art.glow(490, 55, 70, color, 0.8),
  art.icon(icon, 490, 55, 90, theme.gold),
  art.text(title, 32, 38, 38, theme.text, anchor='start') + art.stroke(theme.night, 6),
  art.text(line, 32, 82, 26, theme.accent, 500, anchor='start'),
  art.rect(2, 2, 566, 106, 'none', 18) + art.stroke(theme.brass, 3),
]);

local page(icon, color, caption) = art.picture(480, 360, [
  art.rect(0, 0, 480, 360, theme.panel, 24),
  art.stars(10, 480, 360, 7),
  art.glow(240, 160, 140, color),
  art.icon(icon, 240, 160, 190, theme.gold),
  art.text(caption, 240, 310, 30, theme.text),
]);

{
  'banner-festival': banner('Lantern Festival', 'Five draws for every reader', 'open-book', theme.orange, 3),
  'banner-nightowl': banner('Night Owl Hour', 'The Night Owls take new readers', 'owl', theme.violet, 5),
  'banner-newshelf': banner('A New Shelf', 'Five books join the library', 'bookshelf', theme.teal, 9),

  'rsrc/dialog/mail_festival': art.picture(448, 448, art.group([
    art.rect(0, 0, 224, 224, theme.panel, 20),
    art.glow(112, 104, 100, theme.orange),
    art.icon('open-book', 112, 104, 130, theme.gold),
    art.text('Festival', 112, 192, 26, theme.text),
  ], scale=2)),

  'guide-900_1': page('bookshelf', theme.teal, 'Your deck waits at home'),
  'guide-900_2': page('stack', theme.blue, 'Three main books lead'),
  'guide-900_3': page('card-pickup', theme.orange, 'Drag a book onto a slot'),
  'guide-900_4': page('open-book', theme.violet, 'A deck of your own'),
  'guide-900_5': page('team-upgrade', theme.green, 'Change them at any time'),
}
