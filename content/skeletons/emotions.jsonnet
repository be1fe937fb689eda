// The marks that show how a speaker feels, drawn over the head. "start" then "loop"; "start_loop" alone; or one
// "animation" that ends by itself.
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local mark(icon, color, size=96) = art.picture(size, size, [
  art.glow(size / 2, size / 2, size / 2, color, 0.5),
  art.icon(icon, size / 2, size / 2, size * 0.8, [theme.lighter(color, 0.6), color]),
]);
local single(picture) = {
  pictures: { mark: picture },
  bones: [{ name: 'root' }, { name: 'mark', y: -40 }],
} + rig.part('mark', 'mark');
local pop = { scale: [[0, 0.2, 0.2, rig.easeOut], [0.2, 1.2, 1.2, rig.ease], [0.32, 1, 1]] };
local appear = { color: [[0, '#ffffff00'], [0.12, '#ffffff']] };

{
  'emotion-exclaim_skel': single(mark('surprised', theme.gold[1])) {
    animations: {
      start: { bones: { mark: pop }, slots: { mark: appear } },
      loop: { bones: { mark: { translate: rig.swing([0, 0], [0, -6], 0.8), scale: [[0, 1, 1]] } }, slots: { mark: { color: [[0, '#ffffff']] } } },
    },
  },
  'emotion-heart_skel': single(mark('shining-heart', theme.pink)) {
    animations: {
      start_loop: {
        bones: { mark: { scale: rig.swing([1, 1], [1.15, 1.15], 0.6) } },
        slots: { mark: { color: [[0, '#ffffff']] } },
      },
    },
  },
  'emotion-anger_skel': single(mark('enrage', theme.red)) {
    animations: {
      animation: {
        bones: { mark: pop + { rotate: [[0.32, 0], [0.4, -8], [0.48, 8], [0.56, -8], [0.64, 0]] } },
        slots: { mark: { color: [[0, '#ffffff00'], [0.12, '#ffffff'], [1, '#ffffff'], [1.3, '#ffffff00']] } },
      },
    },
  },
}
