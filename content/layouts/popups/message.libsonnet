// What the three layouts of the message dialog share. The entries "def" put a panel back as it is built; for a long
// message the code then stretches "mat0", "mat1" and "message" and moves "buttons" down.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 592, side = 112;
local stretch = { def: 3.89, threeButton: 4.7 };
local at(name, values) = { twname: name, time: 0, properties: values };
local slots = ui.grid([40, 0, width - 80, 80], columns=2);
local middle = (width - slots[0][2]) / 2;

local button(name, box, skin) = ui.pressable(name, box, skin=skin, sound='SILENT', children=[
  ui.heading('text', [12, 0, box[2] - 24, box[3] - 5], '', theme.size.body, if skin == 'primary' then theme.ink else theme.text)
  + ui.set({ basefont: 'std_thin' }),
]);

local mat(name, scales) =
  ui.image(name, [0, 0], { cls: 'NineSlice', textureName: 'dialog0@' + name, scaleRatio: [n / side for n in [40, 40, 32, 32]] })
  + ui.set({ scaleX: width / side, scaleY: scales.def })
  + ui.tweens([at(entry, { scaleY: scales[entry] }) for entry in std.objectFields(scales)]);

{
  width: width,

  message(top): ui.paragraph('message', [44, top, width - 88, 304 - top], color=theme.ink),
  title: ui.plaque(ui.centered(-32, 480, 68, width), ''),

  // `frame` is the width in which it is centred.
  panel(children, frame=theme.width, scales=stretch, thirdButton=false):
    local height = side * scales.def, footer = std.ceil(height) - 120;
    ui.group('dialogSprite', [frame / 2, theme.height / 2], [
      mat('mat0', scales) + ui.touchable,
      mat('mat1', scales),
      children,
      ui.group('buttons', [0, footer], [
        // The affirmative answer stands on the right on iOS, and on the left elsewhere.
        button('btn0', slots[0], 'primary')
        + ui.tweens([at('pos0', { x: middle }), at('ios', { x: slots[1][0] }), at('android', { x: slots[0][0] })]),
        button('btn1', slots[1], 'secondary') + ui.tweens([at('ios', { x: slots[0][0] }), at('android', { x: slots[1][0] })]),
        if thirdButton then button('btn2', [40, 92, width - 80, 80], 'secondary'),
      ]) + ui.tweens(at('def', { y: footer })),
    ]) + ui.set({ pivotX: width / 2, pivotY: std.ceil(height / 2) }) + ui.pops,
}
