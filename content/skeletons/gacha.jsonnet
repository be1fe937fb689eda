// The shop's animated banners: a sign that swings in with "start" and then glows with "start_loop".
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local banner(title, icon, color) = {
  pictures: {
    board: art.picture(560, 360, [
      art.box(0, 0, 560, 360, theme.lit(color), 28, theme.brass, 5),
      art.glow(280, 150, 220, '#ffffff', 0.45),
      art.rays(280, 150, 240, theme.lighter(color, 0.5), 14),
      art.text(title, 280, 330, 40, '#ffffff') + art.stroke(theme.night, 7),
    ]),
    figure: art.picture(240, 240, [art.glow(120, 120, 120, '#ffffff', 0.5), art.icon(icon, 120, 120, 190, '#ffffff')]),
  },
  bones: [{ name: 'root' }, { name: 'board', parent: 'root' }, { name: 'figure', parent: 'board', y: -40 }],
  animations: {
    start: {
      bones: {
        board: { scale: [[0, 0.4, 0.4, rig.easeOut], [0.45, 1.05, 1.05, rig.ease], [0.6, 1, 1]] },
        figure: { rotate: [[0, -30, rig.easeOut], [0.6, 0]] },
      },
      slots: { board: { color: [[0, '#ffffff00'], [0.3, '#ffffffff']] }, figure: { color: [[0, '#ffffff00'], [0.5, '#ffffffff']] } },
    },
    start_loop: {
      bones: { figure: { scale: rig.swing([1, 1], [1.08, 1.08], 2), rotate: rig.swing([-4], [4], 3) } },
    },
  },
} + rig.part('board', 'board') + rig.part('figure', 'figure');

{
  'mb-001_skel': banner('Standard Shelf', 'bookshelf', theme.blue),
  'mb-002_skel': banner('Illuminated Vault', 'gem-chain', theme.violet),
  'mb-003_skel': banner('Lantern Festival', 'lantern-flame', theme.orange),
}
