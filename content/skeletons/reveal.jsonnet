// The reveal of a new book: the shop's backdrop, which glows in the colour of the book's rarity, and the rarity's own
// burst of rays and stars.
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local rarityColors = ['#c9a583', '#dfe6f2', '#6cc0ff', '#ffd977', '#ff8fc0'];
// By the pay item: plain, coins, ticket; each five rarities.
local tints = ['#5a4cc0', '#c8943a', '#3fbdb8'];

local start(rarity, tint, bright) = {
  bones: {
    halo: { scale: [[0, 0.6, 0.6, rig.easeOut], [0.9, 1.25 + 0.1 * rarity, 1.25 + 0.1 * rarity, rig.ease], [1.4, 1, 1]] },
    rays: { rotate: [[0, 0], [1.4, 90 + 30 * rarity]], scale: [[0, 0.2, 0.2, rig.easeOut], [1.4, 1 + 0.15 * rarity, 1 + 0.15 * rarity]] },
  },
  slots: {
    halo: { color: [[0, tint + '00'], [0.5, tint], [1.4, tint + (if bright then 'ff' else 'c0')]] },
    rays: { color: [[0, '#ffffff00'], [0.6, rarityColors[rarity] + 'c0'], [1.4, rarityColors[rarity] + (if bright then 'ff' else '60')]] },
  },
};

{
  'bg-gacha_skel': {
    pictures: {
      halo: art.picture(420, 420, art.glow(210, 210, 210, '#ffffff')),
      rays: art.picture(600, 600, art.rays(300, 300, 300, '#ffffff', 18)),
    },
    bones: [{ name: 'root' }, { name: 'halo', parent: 'root' }, { name: 'rays', parent: 'root' }],
    animations: {
      def_loop: {
        bones: { rays: { rotate: [[0, 0], [24, 360]] }, halo: { scale: rig.swing([1, 1], [1.06, 1.06], 4) } },
        slots: { halo: { color: [[0, '#5a4cc0c0']] }, rays: { color: [[0, '#ffffff30']] } },
      },
    } + {
      ['start' + (pay * 5 + rarity)]: start(rarity, tints[pay], false)
      for pay in std.range(0, 2)
      for rarity in std.range(0, 4)
    } + {
      ['start' + (pay * 5 + rarity) + '_b']: start(rarity, tints[pay], true)
      for pay in std.range(0, 2)
      for rarity in [3, 4]
    },
  } + rig.part('halo', 'halo', { color: '#ffffff00', blend: 'additive' }) + rig.part('rays', 'rays', { color: '#ffffff00', blend: 'additive' }),

  'effect-rarity_skel': {
    pictures: {
      ring: art.picture(360, 360, art.circle(180, 180, 168) { stroke: '#ffffff', 'stroke-width': 10 }),
      star: art.picture(60, 60, art.star(30, 31, 30, '#ffffff')),
    },
    bones: [{ name: 'root' }, { name: 'ring', parent: 'root' }]
           + [{ name: 'star' + i, parent: 'root', x: 150 * std.cos(i * 1.2566), y: 150 * std.sin(i * 1.2566) } for i in std.range(0, 4)],
    animations: {
      ['start' + rarity]: {
        bones: { ring: { scale: [[0, 0.2, 0.2, rig.easeOut], [0.5, 1, 1]] } } + {
          ['star' + i]: { scale: [[0, 0, 0], [0.1 * i + 0.2, 0, 0, rig.easeOut], [0.1 * i + 0.45, 1, 1]] }
          for i in std.range(0, 4)
        },
        slots: { ring: { color: [[0, rarityColors[rarity] + '00'], [0.3, rarityColors[rarity]]] } } + {
          ['star' + i]: { color: [[0, if i <= rarity then rarityColors[rarity] else '#ffffff00']] }
          for i in std.range(0, 4)
        },
      }
      for rarity in std.range(0, 4)
    } + {
      ['start' + rarity + '_loop']: {
        bones: { ring: { rotate: [[0, 0], [6, 360]], scale: rig.swing([1, 1], [1.05, 1.05], 1.5, 2) } },
        slots: { ring: { color: [[0, rarityColors[rarity]]] } } + {
          ['star' + i]: { color: [[0, if i <= rarity then rarityColors[rarity] else '#ffffff00']] }
          for i in std.range(0, 4)
        },
      }
      for rarity in std.range(0, 4)
    },
  } + rig.part('ring', 'ring', { blend: 'additive' }) + std.foldl(
    function(skeleton, i) skeleton + rig.part('star' + i, 'star' + i, { blend: 'additive' }, { picture: 'star' }),
    std.range(0, 4),
    {}
  ),
}
