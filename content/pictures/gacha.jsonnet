// The still banners of the shop's list, one for each gacha.
local art = import 'art.libsonnet';
local theme = art.theme;

local banner(title, icon, color) = art.picture(540, 120, [
  art.box(0, 0, 540, 120, theme.lit(color), 18, theme.brass, 3),
  art.glow(80, 60, 70, '#ffffff', 0.35),
  art.icon(icon, 80, 60, 90, '#ffffff'),
  art.text(title, 320, 74, 36, '#ffffff') + art.stroke(theme.night, 6),
]);

{
  'bnr-001': banner('Standard Shelf', 'bookshelf', theme.blue),
  'bnr-002': banner('Illuminated Vault', 'gem-chain', theme.violet),
  'bnr-003': banner('Lantern Festival', 'lantern-flame', theme.orange),
}
