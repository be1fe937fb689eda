// One skeleton for each thing that the figures do not show: something to copy from.
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local star = art.picture(40, 40, art.star(20, 21, 20));
local limb = art.picture(110, 26, art.box(0, 0, 110, 26, theme.panel, 13));

{
  // A banner that is weighted to three bones, and whose hem is also deformed.
  'sample-mesh_skel': {
    pictures: {
      cloth: art.picture(120, 210, [
        art.path('M2 2H118V206L60 176 2 206Z', theme.ruby) + art.stroke(theme.brass, 4),
        art.icon('owl', 60, 90, 90),
      ]),
    },
    bones: [{ name: 'rod', y: -105 }, { name: 'middle', y: 70 }, { name: 'hem', parent: 'middle', y: 70 }],
    animations: {
      def_loop: {
        bones: { middle: { rotate: rig.swing([-14], [14], 2) }, hem: { rotate: rig.swing([-22], [22], 2) } },
        deform: { default: { cloth: { cloth: rig.swing([[]], [[-8, 0, -8, 0, -8, 0, 8, 0, 8, 0, 8, 0]], 2) } } },
      },
    },
  } + rig.part('cloth', 'rod', {}, rig.bands(8, function(u, v)
    local x = (u - 0.5) * 120, y = v * 210;
    [['rod', x, y, (1 - v) * (1 - v)], ['middle', x, y - 70, 2 * v * (1 - v)], ['hem', x, y - 140, v * v]])),

  // An arm that keeps its tip on a star.
  'sample-ik_skel': {
    pictures: { limb: limb, star: star },
    bones: [
      { name: 'root', x: -80 },
      { name: 'upper', length: 90 },
      { name: 'lower', parent: 'upper', x: 90, length: 90 },
      { name: 'goal', x: 130 },
    ],
    ik: [{ name: 'arm', bones: ['upper', 'lower'], target: 'goal' }],
    animations: { def_loop: { bones: { goal: { translate: rig.swing([20, -80], [-30, 70], 2) } } } },
  } + rig.part('upper', 'upper', {}, { picture: 'limb', x: 45 }) + rig.part('lower', 'lower', {}, { picture: 'limb', x: 45 }) + rig.part('star', 'goal'),

  // A feather that takes over all of another's turn and scale, and half of its way.
  'sample-transform_skel': {
    pictures: { feather: art.picture(90, 90, art.figure('feather', 45, 45, 84, theme.teal)) },
    bones: [{ name: 'root' }, { name: 'leader', x: 70 }, { name: 'follower', x: -190 }],
    transforms: [{ name: 'copy', bones: ['follower'], target: 'leader', translateMix: 0.5 }],
    animations: {
      def_loop: {
        bones: { leader: { translate: rig.swing([0, -60], [0, 60], 2), rotate: rig.swing([0], [90], 2), scale: rig.swing([1, 1], [1.4, 1.4], 2) } },
      },
    },
  } + rig.part('leader', 'leader', {}, { picture: 'feather' }) + rig.part('follower', 'follower', { color: '#ffffff80' }, { picture: 'feather' }),

  // Stars that run around a closed path.
  'sample-path_skel':
    local names = ['star' + i for i in std.range(1, 9)];
    std.foldl(
      function(skeleton, name) skeleton + rig.part(name, name, {}, { picture: 'star' }),
      names,
      {
        pictures: { star: star },
        bones: [{ name: name } for name in ['root'] + names],
        paths: [{ name: 'orbit', bones: names, target: 'track', positionMode: 'percent', spacingMode: 'fixed', spacing: 46 }],
        animations: { def_loop: { paths: { orbit: { position: [[0, 0], [4, 1]] } } } },
      } + rig.part('track', 'root', {}, {
        type: 'path',
        closed: true,
        vertices: [[-120, 105], [-120, 0], [-120, -105], [120, -105], [120, 0], [120, 105]],
      }),
    ),

  // A seal that sways on a picture of a talk, and breaks when the picture is hidden with "FINISH".
  'sample-seal_skel': {
    pictures: { seal: art.picture(120, 120, [art.glow(60, 60, 60, theme.red, 0.5), art.icon('wax-seal', 60, 60, 100, theme.ruby)]) },
    bones: [{ name: 'root' }, { name: 'seal' }],
    animations: {
      def_loop: { bones: { seal: { rotate: rig.swing([-6], [6], 1.6) } } },
      finish: {
        bones: { seal: { scale: [[0, 1, 1, rig.ease], [0.5, 0, 0]] } },
        slots: { seal: { color: [[0, '#ffffff'], [0.5, '#ffffff00']] } },
      },
    },
  } + rig.part('seal', 'seal'),
}
