// Skeletons. `rig.figure(size)` brings one icon to life; the rest are parts for skeletons of your own.
// y points down, angles are degrees clockwise, and a key is [time, values..., curve to the next key].
local art = import 'art.libsonnet';

{
  local rig = self,

  ease: [0.42, 0, 0.58, 1],
  easeIn: [0.5, 0, 0.9, 0.6],
  easeOut: [0.1, 0.5, 0.4, 1],

  // There and back between two lists of values, `times` times in `seconds` each.
  swing(from, to, seconds, times=1): [[i * seconds / 2] + (if i % 2 == 0 then from else to) + [rig.ease] for i in std.range(0, 2 * times)],

  // Add it to a skeleton: a slot in front of the others that shows the picture of its name.
  part(name, bone, slot={}, attachment={}): {
    slots+: [{ name: name, bone: bone, attachment: name } + slot],
    skins+: { default+: { [name]: { [name]: attachment } } },
  },

  // A mesh that cuts its picture into `count` bands from top to bottom. `vertex(u, v)` says where a corner lies.
  bands(count, vertex): {
    type: 'mesh',
    uvs: [[u, row / count] for row in std.range(0, count) for u in [0, 1]],
    vertices: [vertex(uv[0], uv[1]) for uv in self.uvs],
    triangles: [2 * row + corner for row in std.range(0, count - 1) for corner in [0, 1, 2, 1, 3, 2]],
  },

  // The pictures of `figure`. A wide icon takes a `span` below the whole width, so that it stands clear of the
  // screen's edge where its figure stands near it; its feet stay where the others' are.
  looks(icon, color, size, span=0.94): {
    figure: art.picture(size, size, art.figure(icon, size / 2, size * 0.97 - size * span / 2, size * span, color)),
    aura: art.picture(48, 48, art.glow(24, 24, 24, color)),
    spark: art.picture(size / 8, size / 8, art.sparkle(size / 16, size / 16, size / 16)),
  },

  // The book detail's zoom ("center"): the figure grows by `stretch` about its feet, which come `drop` hundredths of
  // its size down.
  zoom: { stretch: 1.45, drop: 40 },
  // Where the icon of a `figure(size)` in `looks(..., span)` stands once zoomed: the side of its square and the height
  // of the square's middle below the origin. An icon may fill its square to the corners.
  zoomed(size, span=0.94):: {
    local u = size / 100,
    local feet = 50 * u + rig.zoom.drop * u,
    side: size * span * rig.zoom.stretch,
    middle: feet - rig.zoom.stretch * (size * 0.03 + size * span / 2),
  },

  // An icon `size` points wide around the origin, with the bones "body" (at its feet) and "head". Each animation keys
  // all that any other does, so they may follow each other in any order.
  figure(size):
    local u = size / 100, out = rig.easeOut, inn = rig.easeIn, ease = rig.ease;
    local white = '#ffffff', clear = '#ffffff00', dim = '#6c6690';
    local motion(m) = {
      bones: {
        body: {
          translate: [[key[0], key[1] * u, key[2] * u] + key[3:] for key in std.get(m, 'move', [[0, 0, 0]])],
          rotate: std.get(m, 'lean', [[0, 0]]),
          scale: std.get(m, 'stretch', [[0, 1, 1]]),
        },
        head: { rotate: std.get(m, 'nod', [[0, 0]]), scale: std.get(m, 'swell', [[0, 1, 1]]) },
        aura: { scale: std.get(m, 'aura', [[0, 1, 1]]) },
        sparks: { rotate: std.get(m, 'whirl', [[0, 0]]) },
      },
      slots: {
        figure: { color: std.get(m, 'tint', [[0, white]]) },
        flash: { color: std.get(m, 'flash', [[0, clear]]) },
        aura: { color: std.get(m, 'glow', [[0, '#ffffff80']]) },
      } + { ['spark' + i]: { color: std.get(m, 'sparks', [[0, clear]]) } for i in [0, 1, 2] },
    };

    // A figure that waits breathes with its head and shoulders, and its feet and its aura stand still: a screen that
    // waits paints again only what moves, and the aura is larger than the figure.
    local breathe(times) = {
      swell: rig.swing([1, 1], [1.02, 1.035], 2.4, times),
      nod: rig.swing([0], [1.6], 2.4, times),
    };
    // For the names that are played only once, but stand for as long as a scene lasts.
    local stand = breathe(25);
    local speak = { stretch: rig.swing([1, 1], [1.015, 0.965], 0.24, 2), nod: rig.swing([0], [-2], 0.48) };
    local sparkle(seconds) = { whirl: [[0, 0], [seconds, 120]], sparks: [[0, clear], [seconds * 0.3, white], [seconds, clear]] };
    local hop = sparkle(0.7) {
      move: [[0, 0, 0, out], [0.18, 0, -12, inn], [0.35, 0, 0, out], [0.53, 0, -8, inn], [0.7, 0, 0]],
      stretch: rig.swing([1, 1], [0.96, 1.05], 0.35, 2),
    };
    local droop = { nod: [[0, 0, out], [0.5, 9]], stretch: [[0, 1, 1, out], [0.5, 1.02, 0.94]], tint: [[0, white], [0.5, '#c4c0e0']] };
    local fallen = { lean: [[0, 14]], stretch: [[0, 0.9, 0.78]], tint: [[0, dim]], glow: [[0, clear]] };
    local charge = {
      move: rig.swing([0, 0], [0, -5], 1.2),
      aura: rig.swing([1, 1], [1.4, 1.4], 0.6, 2),
      glow: rig.swing(['#ffffff80'], [white], 0.6, 2),
      flash: rig.swing([clear], ['#ffffff70'], 0.6, 2),
      whirl: [[0, 0], [1.2, 120]],
      sparks: [[0, white]],
    };
    local grow = sparkle(0.7) {
      stretch: [[0, 0.2, 0.2, out], [0.35, 1.08, 1.12, ease], [0.6, 1, 1]],
      tint: [[0, clear], [0.2, white]],
      glow: [[0, clear], [0.3, white], [0.7, '#ffffff80']],
    };

    local moods = {
      idle: stand,
      happy: hop,
      sad: droop,
      surprised: { move: [[0, 0, 0, out], [0.12, 0, -10, inn], [0.3, 0, 0]], stretch: rig.swing([1, 1], [0.92, 1.1], 0.3) },
      angry: { lean: rig.swing([0], [3], 0.12, 4), tint: rig.swing([white], ['#ff9c8c'], 0.48) },
    };
    local motions = moods + { [name + '_speak_loop']: speak for name in std.objectFields(moods) + ['def', 'idle_loop', 'talk_idle_loop'] } + {
      def: stand,
      // The book detail's zoom: the figure grows and comes down to the middle of the screen, and back.
      local zoom = rig.zoom,
      center: { stretch: [[0, 1, 1, ease], [0.4, zoom.stretch, zoom.stretch]], move: [[0, 0, 0, ease], [0.4, 0, zoom.drop]] },
      center_rev: { stretch: [[0, zoom.stretch, zoom.stretch, ease], [0.4, 1, 1]], move: [[0, 0, zoom.drop, ease], [0.4, 0, 0]] },
      idle_loop: breathe(1),
      talk_idle_loop: breathe(1),
      talk: { stretch: rig.swing([1, 1], [1.015, 0.965], 0.24, 5), nod: rig.swing([0], [-2], 0.6, 2) },
      closeEyes: { nod: [[0, 0, ease], [0.6, 6]], tint: [[0, white], [0.6, '#d4d0ec']] },
      appear: grow,
      attack: {
        move: [[0, 0, 0, out], [0.16, 0, -6, inn], [0.26, 0, 9, ease], [0.55, 0, 0]],
        lean: [[0, 0, out], [0.16, -9, inn], [0.26, 8, ease], [0.55, 0]],
        stretch: [[0, 1, 1, out], [0.16, 0.95, 0.95, inn], [0.26, 1.18, 1.18, ease], [0.55, 1, 1]],
        flash: [[0, clear], [0.16, clear], [0.26, '#ffffffa0'], [0.45, clear]],
      },
      attacked: {
        move: [[0, 0, 0], [0.05, -7, 0], [0.12, 6, 0], [0.2, -4, 0], [0.3, 2, 0], [0.45, 0, 0]],
        nod: [[0, 0, out], [0.08, -10, ease], [0.45, 0]],
        tint: [[0, '#ff6858', inn], [0.45, white]],
      },
      joy: hop,
      win_loop: hop,
      lose_loop: { nod: rig.swing([0], [9], 1), stretch: rig.swing([1, 1], [1.02, 0.92], 1), tint: rig.swing([white], [dim], 1) },
      skill_loop: charge,
      FeedPage_loop: charge,
      FeedPage1: grow,
      die: {
        lean: [[0, 0, out], [0.2, -6, inn], [0.7, 14]],
        stretch: [[0, 1, 1], [0.2, 1, 1.04, inn], [0.7, 0.9, 0.78]],
        flash: [[0, white], [0.3, clear]],
        tint: [[0, white], [0.7, dim]],
        glow: [[0, white], [0.7, clear]],
      },
      die_loop: fallen { tint: [[0, dim], [1, dim]] },
      revival: sparkle(0.8) {
        lean: [[0, 14, out], [0.5, 0]],
        stretch: [[0, 0.9, 0.78, out], [0.5, 1.04, 1.1, ease], [0.8, 1, 1]],
        tint: [[0, dim], [0.4, white]],
        flash: rig.swing([clear], ['#ffffffc0'], 0.8),
        glow: [[0, clear], [0.4, white], [0.8, '#ffffff80']],
      },
    };

    // The higher a corner of the upper half, the more it goes with the head; the lower half goes with the body alone.
    local icon = rig.bands(4, function(x, y) [
      ['body', (x - 0.5) * size, (y - 1) * size, std.min(1, 2 * y)],
      ['head', (x - 0.5) * size, (y - 0.3) * size, std.max(0, 1 - 2 * y)],
    ]) { picture: 'figure' };
    local spark(i) = rig.part('spark' + i, 'sparks', { color: clear, blend: 'additive' }, {
      picture: 'spark',
      x: 48 * u * std.cos(2.0944 * i - 0.5),
      y: 48 * u * std.sin(2.0944 * i - 0.5),
      width: size / 8,
      height: size / 8,
    });

    {
      bones: [
        { name: 'root' },
        { name: 'aura' },
        { name: 'sparks' },
        { name: 'body', y: 50 * u },
        { name: 'head', parent: 'body', y: -70 * u },
      ],
      animations: { [name]: motion(motions[name]) for name in std.objectFields(motions) },
    }
    + rig.part('aura', 'aura', { color: '#ffffff80' }, { width: 130 * u, height: 130 * u })
    + rig.part('figure', 'body', {}, icon)
    + rig.part('flash', 'body', { color: clear, blend: 'additive' }, icon)
    + spark(0) + spark(1) + spark(2),
}
