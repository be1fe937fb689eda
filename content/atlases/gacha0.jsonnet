// The shop's marks: the page dots, the pay icons and the labels of the play buttons.
local art = import 'art.libsonnet';
local items = import 'items.libsonnet';
local theme = art.theme;

local label(text, color) = art.picture(150, 44, [
  art.box(0, 0, 150, 44, color, 22, theme.brass, 2),
  art.text(text, 75, 22, 26, theme.ink),
]);

{
  regions: {
    pochi0: art.picture(24, 24, [art.circle(12, 12, 11, theme.accent), art.circle(12, 12, 6, '#ffffff')]),
    pochi1: art.picture(24, 24, [art.circle(12, 12, 10, theme.night + 'c0'), art.circle(12, 12, 6, theme.muted)]),
    many: items.picture(items.money, 52),
    veltra: items.picture(items.premium, 52),
    gachaTicket: items.picture(items.ticket, 52),
    gacha0: label('1 book', theme.accent),
    gacha1: label('11 books', '#ff9fc8'),
  },
}
