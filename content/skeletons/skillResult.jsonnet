// The digits of a skill's result: one skin for each digit, which pops in ("start") and then breathes ("loop").
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local digit(d) = art.picture(112, 150, [
  art.text(std.toString(d), 56, 75, 150, theme.gold) + art.stroke(theme.night, 10),
]);

{
  'effect-skillnum_skel': {
    pictures: { ['d' + d]: digit(d) for d in std.range(0, 9) },
    bones: [{ name: 'root' }, { name: 'num' }],
    slots: [{ name: 'digit', bone: 'num', attachment: 'digit' }],
    skins: { default: {} } + { [std.toString(d)]: { digit: { digit: { picture: 'd' + d } } } for d in std.range(0, 9) },
    animations: {
      start: { bones: { num: { scale: [[0, 2.4, 2.4, rig.easeOut], [0.25, 1, 1]] } } },
      loop: { bones: { num: { scale: rig.swing([1, 1], [1.06, 1.06], 1) } } },
    },
  },
}
