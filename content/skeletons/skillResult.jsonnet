// The digits of a skill's result: one skin for each digit, which pops in ("start") and then breathes ("loop").
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local digit(d, color=theme.gold, size=150) = art.picture(size * 112 / 150, size, [
  art.text(std.toString(d), size * 56 / 150, size / 2, size, color) + art.stroke(theme.night, size / 15),
]);

// Ten skins of one digit that pops in ("start") and then breathes ("loop"); `pop` is how large it comes in.
local digits(color, size, pop) = {
  pictures: { ['d' + d]: digit(d, color, size) for d in std.range(0, 9) },
  bones: [{ name: 'root' }, { name: 'num' }],
  slots: [{ name: 'digit', bone: 'num', attachment: 'digit' }],
  skins: { default: {} } + { [std.toString(d)]: { digit: { digit: { picture: 'd' + d } } } for d in std.range(0, 9) },
  animations: {
    start: { bones: { num: { scale: [[0, pop, pop, rig.easeOut], [0.2, 1, 1]] } } },
    loop: { bones: { num: { scale: rig.swing([1, 1], [1.06, 1.06], 1) } } },
  },
};

{
  // The places of a skill's result stand 100 points apart: each digit grows into its own from small, and keeps to it.
  'effect-skillnum_skel': digits(theme.gold, 128, 0.4),
  // The count over a skill's movie: its damage in red, its healing in green.
  'efx_skel-skilldamage_skel': digits(theme.red, 96, 1.6),
  'efx_skel-skillheal_skel': digits(theme.green, 96, 1.6),
}
