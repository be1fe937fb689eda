// Home's feature buttons: a panel with a figure over its caption.
local art = import 'art.libsonnet';
local theme = art.theme;

local feature(icon, caption, color) = art.picture(160, 140, [
  art.box(0, 0, 160, 140, theme.panel, 22, theme.brass, 2.5),
  art.glow(80, 56, 54, color, 0.5),
  art.icon(icon, 80, 56, 70),
  art.text(caption, 80, 122, 24, weight=700),
]);

{
  regions: {
    btn_deck: feature('card-pick', 'Deck', theme.blue),
    btn_archive: feature('bookshelf', 'Archive', theme.purple),
    btn_item: feature('knapsack', 'Items', theme.green),
    btn_open: feature('magnifying-glass', 'Appraise', theme.orange),
    btn_create: feature('quill-ink', 'Quiz', theme.teal),
  },
}
