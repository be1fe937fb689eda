// Book frames and marks, currencies and notices. Book icons are composed from its pixels, hence the scale.
local art = import 'art.libsonnet';
local items = import 'items.libsonnet';
local theme = art.theme;

local frame(width, height, rarity) = art.picture(width, height, [
  art.rect(0, 0, width, height, theme.rarities[rarity].metal, 16),
  art.rect(4, 4, width - 8, height - 8, theme.night, 12),
]);

local classMark(job, size) = art.picture(size, size, [
  art.circle(size / 2, size / 2, size / 2, '#fff3d0'),
  art.circle(size / 2, size / 2, size / 2 - 1.5, theme.lit(job.color)),
  art.icon(job.mark, size / 2, size / 2, size * 0.62, '#ffffff'),
]);

local rarityMark(rarity) = art.picture(59, 24, [
  art.star(47 - 9.6 * i, 14, 7.5) + art.stroke(theme.night, 4)
  for i in std.reverse(std.range(0, rarity))
]);

{
  scale: 1,
  regions: {
    [region[0] + rarity]: region[1]
    for rarity in std.range(0, 4)
    for region in [['book', frame(120, 120, rarity)], ['card', frame(158, 270, rarity)], ['rare', rarityMark(rarity)]]
  } + {
    [region[0] + job]: classMark(theme.jobs[job], region[1])
    for job in std.range(0, 3)
    for region in [['classicon', 32], ['card_classicon', 44]]
  } + {
    many: items.picture(items.money),
    veltra: items.picture(items.premium),
    gachaTicket: items.picture(items.ticket),
    key: art.picture(36, 36, [art.circle(18, 18, 18, theme.night + 'd0'), art.icon('padlock', 18, 17, 25)]),
    notice: art.notice(36),
  } + {
    // The marks of the figure that a book tile shows; the tiles tint them. Unlock points belong to a book and are
    // spent on its unlocks: a key, so that a cost in them is never read as one in starstones.
    [mark[0]]: art.picture(32, 32, [art.circle(16, 16, 16, theme.night + 'c0'), art.icon(mark[1], 16, 16, 22, '#ffffff')])
    for mark in [['lv', 'upgrade'], ['hp', 'hearts'], ['atk', 'broadsword'], ['def', 'checked-shield'], ['mnd', 'brain'], ['pp', 'star-key']]
  },
}
