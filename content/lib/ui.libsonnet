// The components that layouts are made of; docs/content.md shows them at work.
// Most take a name ('' for none) and a box, [x, y, width, height]. Lists of children may nest and hold nulls.
// A texture is a name, or a picture of art.libsonnet, which the build moves into an atlas of the layout's own.
local art = import 'art.libsonnet';
local theme = art.theme;

local flat(list) =
  if list == null then [] else if std.isArray(list) then std.flatMap(flat, list) else [list];
local position(box) = { x: box[0], y: box[1] };
local bounds(box) = position(box) + (if std.length(box) == 4 then { width: box[2], height: box[3] } else {});
local whole(box) = [0, 0, box[2], box[3]];
local tint(color) = if color == null then {} else { color: theme.rgb(color) };
local textColorOn(skin) = if theme.skins[skin].onLight then theme.ink else theme.text;

// Strokes in a square of 48 around the origin.
local glyphs = {
  back: 'M6-14L-8 0 6 14',
  next: 'M-6-14L8 0-6 14',
  up: 'M-14 6L0-8 14 6',
  down: 'M-14-6L0 8 14-6',
  close: 'M-12-12L12 12M12-12L-12 12',
  check: 'M-14 1L-4 11 14-10',
  plus: 'M-14 0H14M0-14V14',
  minus: 'M-14 0H14',
  menu: 'M-15-12H15M-15 0H15M-15 12H15',
  info: 'M0-3V15M0-14V-13.9',
  search: 'M7 7L16 16M10-3A13 13 0 1 1-16-3 13 13 0 1 1 10-3',
};

{
  local ui = self,

  art: art,
  theme: theme,

  // Boxes

  canvas: [0, 0, theme.width, theme.height],
  // The canvas with the margins that a wide screen shows.
  everywhere: [-theme.margin, 0, theme.width + 2 * theme.margin, theme.height],
  centered(y, width, height, within=theme.width): [(within - width) / 2, y, width, height],
  inset(box, x, y=x): [box[0] + x, box[1] + y, box[2] - 2 * x, box[3] - 2 * y],
  // The boxes of its cells, row after row.
  grid(box, columns, rows=1, gap=16):
    local width = (box[2] + gap) / columns, height = (box[3] + gap) / rows;
    [
      [box[0] + column * width, box[1] + row * height, width - gap, height - gap]
      for row in std.range(0, rows - 1)
      for column in std.range(0, columns - 1)
    ],

  // Changes to add to any element: `ui.label(...) + ui.hidden + ui.set({ alpha: 0.5 })`.

  set(params): { params+: params },
  hidden: ui.set({ visible: false }),
  touchable: ui.set({ touchable: true }),
  untouchable: ui.set({ touchable: false }),
  additive: ui.set({ blendMode: 'add' }),
  // Another class that takes the same arguments, such as 'sorv.text.TypingTextField' for a label.
  as(cls): { cls: cls },
  tweens(entries): { tweenData+: flat(entries) },
  holding(children): { children+: flat(children) },
  // Turns and scales it about this point of its own, without moving it.
  pivot(x, y): { params+: { pivotX: x, pivotY: y, x+: x, y+: y } },
  outlined(color=theme.night): ui.set({ outline: true, outlineColor: theme.rgb(color) }),
  fades(alpha=1): ui.tweens([{ twname: 'show', std: 'FADE_IN', alpha: alpha }, { twname: 'hide', std: 'FADE_OUT' }]),
  pops: ui.tweens([{ twname: 'show', std: 'DIALOG_SHOW' }, { twname: 'hide', std: 'DIALOG_HIDE' }]),
  // Without end, from the start of the tween `name`: to those values and back; round and round.
  sways(name, seconds, to):
    ui.tweens({ twname: name, time: seconds, properties: to { transition: 'easeInOutSine', repeatCount: 0, reverse: true } }),
  spins(name, seconds): ui.tweens({ twname: name, time: seconds, delta: { rotation: 6.2831853 }, properties: { repeatCount: 0 } }),

  // Ground

  // A whole file.
  layout(children): { version: '2.0', layout: ui.group('root', [0, 0], children) },
  element(cls, name, params={}, arguments=[]): {
    cls: cls,
    params: (if name == '' then {} else { name: name }) + params,
    [if arguments != [] then 'constructorParams']: [if std.isObject(a) && 'cls' in a then a else { value: a } for a in arguments],
  },
  // Only the box's position counts.
  group(name, box, children=[]): ui.element('Sprite', name, position(box)) + ui.holding(children),
  // The children of another layout.
  include(name, box, layout): ui.group(name, box) { customParams: { source: layout } },
  texture(texture): if std.isObject(texture) && 'cls' in texture then texture else { cls: 'Texture', textureName: texture },
  // A skin of theme.skins, as a texture that keeps its corners.
  skin(skin):
    local it = theme.skins[skin], corner = it.corner / it.side, middle = it.stretch / it.side;
    { cls: 'NineSlice', textureName: 'ui0@' + skin, scaleRatio: [corner, corner, middle, middle] },

  // Pictures

  quad(name, box, color, alpha=1): ui.element('Quad', name, position(box) { alpha: alpha }, [box[2], box[3], theme.rgb(color)]),
  // With a box of only [x, y] it has the texture's own size.
  image(name, box, texture, color=null): ui.element('Image', name, bounds(box) + tint(color), [ui.texture(texture)]),
  // An empty image whose texture the code supplies.
  slot(name, box): ui.image(name, box, 'ui0@clear'),
  // Shapes of art.libsonnet, measured from the box's corner.
  drawing(name, box, shapes): ui.image(name, [box[0], box[1]], art.picture(box[2], box[3], shapes)),
  // A light that a quarter turn leaves as it is (round glows, rays by fours), as four turns of its quarter below and
  // right of the centre (x, y), drawn with the centre at 0, 0: a quarter of the memory of the whole picture. A light
  // is added to what lies below; a frame that covers it (`additive` false) is drawn as any picture is.
  quarterTurns(x, y, radius, shapes, additive=true): [
    ui.image('', [x, y], art.picture(radius, radius, shapes)) + (if additive then ui.additive else {})
    + ui.set({ rotation: turn * 1.5707963267948966 })
    for turn in std.range(0, 3)
  ],
  // A figure of the icon set or one of `glyphs`, as large as fits.
  iconShape(icon, x, y, size, paint):
    if icon in glyphs then art.group(art.line(glyphs[icon], if std.isArray(paint) then paint[0] else paint, 6), x, y, size / 48)
    else art.icon(icon, x, y, size, paint),
  icon(name, box, icon, paint=theme.gold):
    ui.drawing(name, box, ui.iconShape(icon, box[2] / 2, box[3] / 2, std.min(box[2], box[3]), paint)),
  medallion(name, box, icon, color): ui.drawing(name, box, art.medallion(icon, box[2] / 2, box[3] / 2, box[2], color)),
  glow(name, box, color=theme.violet, alpha=1): ui.image(name, box, 'ui0@glow', color) + ui.set({ alpha: alpha }),
  // The "!" of something new, centred on a point.
  notice(name, x, y): ui.image(name, [x - 18, y - 18], art.notice(36)),
  divider(x, y, width, color=theme.brass): ui.drawing('', [x, y - 8, width, 16], [
    art.rect(0, 7.25, width, 1.5, { angle: 0, stops: [color + '00', color, color, color + '00'] }),
    art.sparkle(width / 2, 8, 8, color),
  ]),
  background(texture='bg-night', name='bg'): ui.image(name, ui.everywhere, texture),
  // Darkens what lies behind and takes its touches; fades with "show" and "hide".
  shade(name='bg', alpha=0.7): ui.quad(name, ui.everywhere, theme.night, alpha) + ui.fades(alpha),

  // Texts. One that begins with "%" is a key of content/texts; one that does not fit shrinks.

  label(name, box, text='', size=theme.size.body, color=theme.text, align='center', valign='center', bold=false, lines=false):
    ui.element('sorv.text.ColorTextField', name, position(box) {
      text: text,
      basefont: if bold then 'std' else 'std_thin',
      fontSize: size,
      onelineMode: !lines,
      autoScale: true,
      format: {
        cls: 'TextFormat',
        params: { size: size, color: theme.rgb(color), horizontalAlign: align, verticalAlign: valign, leading: if lines then std.floor(size * 0.3) else 0 },
      },
    }, [box[2], box[3]]),
  heading(name, box, text='', size=theme.size.title, color=theme.text, align='center'):
    ui.label(name, box, text, size, color, align, bold=true),
  // Wraps into lines, but then stands at the left: break a centred text by hand.
  paragraph(name, box, text='', size=theme.size.body, color=theme.text, align='center', valign='center'):
    ui.label(name, box, text, size, color, align, valign, lines=true),
  // A word on a coloured pill, at least 32 high: its parts are "mat" and "text".
  tag(name, box, text='', color=theme.blue): ui.group(name, box, [
    ui.plate('mat', whole(box), 'round', color),
    ui.heading('text', ui.inset(whole(box), 10, 0), text, theme.size.caption, '#ffffff'),
  ]),

  // Surfaces

  plate(name, box, skin='panel', color=null): ui.image(name, box, ui.skin(skin), color),
  // A plate "mat" under children that are measured from its corner.
  panel(name, box, children=[], skin='panel'): ui.group(name, box, [ui.plate('mat', whole(box), skin), children]),
  card(name, box, children=[]): ui.panel(name, box, children, 'card'),
  // The plaque of a heading, with the label `name` on it.
  plaque(box, text, name='title'): [
    ui.drawing('', box, [
      art.box(0, 0, box[2], box[3], theme.panel, box[3] / 2, theme.brass, 3),
      [art.sparkle(x, box[3] / 2, 8) for x in [28, box[2] - 28]],
    ]),
    ui.heading(name, ui.inset(box, 44, 4), text, 30),
  ],
  // A sheet of parchment in the middle of the screen that pops with "show" and "hide"; write on it in theme.ink.
  // Its title takes the first 60 points. Put a `shade` before it.
  dialog(name, width, height, title=null, children=[], y=(theme.height - height) / 2):
    ui.group(name, ui.centered(y, width, height), [
      ui.plate('mat', [0, 0, width, height], 'dialog') + ui.touchable,
      if title != null then ui.plaque(ui.centered(-32, std.min(width - 120, 420), 68, width), title),
      children,
    ]) + ui.pivot(width / 2, height / 2) + ui.pops,
  // The top 104 points of a screen: the label "title", and a back button of that name unless it is null.
  header(title, back='btn_back', y=0): [
    ui.plate('', [-theme.margin, y, ui.everywhere[2], 104], 'bar'),
    ui.divider(0, y + 104, theme.width),
    ui.heading('title', [110, y + 20, 420, 64], title),
    if back != null then ui.iconButton(back, [16, y + 16, 80, 76], 'back', sound='CANCEL'),
  ],

  // Buttons. None is smaller than 64 points. `sound` is SILENT, NORMAL, OK, CANCEL, CLOSE or PUSH.

  // Any children on a skin, or on a texture.
  pressable(name, box, children=[], skin='secondary', sound='NORMAL', texture=ui.skin(skin)):
    assert box[2] >= 64 && box[3] >= 64 : 'the button "' + name + '" is smaller than 64 points';
    ui.element('sorv.display.ContainerButton', name, bounds(box) { buttonType: sound, alphaWhenDisabled: 0.6 }, [ui.texture(texture)])
    + ui.holding(children),
  // Its label is "text". The skin 'primary' is for the one main action of a screen, 'danger' for what cannot be undone.
  button(name, box, text='', skin='secondary', sound=if skin == 'primary' then 'OK' else 'NORMAL', icon=null, size=theme.size.button):
    local left = if icon == null then 14 else 64, face = box[3] - 5;
    ui.pressable(name, box, skin=skin, sound=sound, children=[
      if icon != null then ui.icon('icon', [20, face / 2 - 20, 40, 40], icon, if skin == 'primary' then theme.ink else theme.gold),
      ui.heading('text', [left, 0, box[2] - left - 14, face], text, size, textColorOn(skin)),
    ]),
  iconButton(name, box, icon, skin='secondary', sound='NORMAL'):
    ui.pressable(name, box, skin=skin, sound=sound, children=[
      ui.icon('icon', ui.inset([0, 0, box[2], box[3] - 5], 12), icon, if skin == 'primary' then theme.ink else theme.gold),
    ]),
  // Centred on a point, usually the top right corner of a dialog.
  closeButton(name, x, y): ui.pressable(name, [x - 34, y - 34, 68, 68], sound='CLOSE', texture=art.picture(68, 68, [
    art.box(2, 2, 64, 64, theme.panel, 32, theme.brass, 3),
    ui.iconShape('close', 34, 34, 40, theme.text),
  ])),
  // An icon over a caption "text".
  tile(name, box, icon, text='', sound='NORMAL'): ui.pressable(name, box, skin='panel', sound=sound, children=[
    ui.icon('icon', [12, 12, box[2] - 24, box[3] - 56], icon),
    ui.label('text', [6, box[3] - 42, box[2] - 12, 34], text, theme.size.small),
  ]),
  // Its label is "text"; the code shows "on" for the chosen tab.
  tab(name, box, text='', on=false): ui.pressable(name, box, skin='tab', children=[
    ui.plate('on', whole(box), 'tabOn') + ui.set({ visible: on }),
    ui.heading('text', ui.inset(whole(box), 10, 0), text, theme.size.body),
  ]),
  // A line of a list that can be tapped. For one that cannot, use a panel with the skin 'row'.
  row(name, box, children=[], sound='PUSH'): ui.pressable(name, box, children, 'row', sound),
  // One texture, such as a book's icon, with no children.
  imageButton(name, box, texture='ui0@clear', sound='NORMAL'):
    ui.element('sorv.display.ImageButton', name, bounds(box) { buttonType: sound }, [ui.texture(texture)]),
  // Two looks of the box's size, with an optional icon. For a text, put a label over it.
  toggle(name, box, icon=null):
    local look(fill, rim, paint) = ui.texture(art.picture(box[2], box[3], [
      art.box(0, 0, box[2], box[3], fill, 18, rim),
      if icon != null then ui.iconShape(icon, box[2] / 2, box[3] / 2, std.min(box[2], box[3]) - 24, paint),
    ]));
    ui.element('sorv.display.ToggleButton', name, bounds(box) {
      defaultTexture: look(['#2b2463', '#1c1745'], theme.rim + '70', theme.muted),
      selectedTexture: look(['#7466e0', '#4a3fa8'], theme.brass, theme.gold),
    }),

  // Others

  // A track, and over it the bar `name`.
  gauge(name, box, color=theme.green, percent=1): [
    ui.drawing('', box, art.box(0, 0, box[2], box[3], theme.night, box[3] / 2, theme.rim + '40', 1)),
    ui.gaugeBar(name, ui.inset(box, 2), color, percent),
  ],
  gaugeBar(name, box, color=theme.green, percent=1): ui.element('sorv.display.GeneralGauge', name, position(box) { fromLeft: false }, [
    ui.texture(art.picture(box[2], box[3], art.rect(0, 0, box[2], box[3], theme.lit(color), box[3] / 2))),
    percent,
  ]),
  // The code supplies its items and their renderer.
  list(name, box): ui.element('List', name, bounds(box)),
  scroller(name, box, children=[]): ui.element('ScrollContainer', name, bounds(box)) + ui.holding(children),
  // A field, and over it the text input `name`. The input spans the whole field, so that a tap anywhere on what is
  // drawn reaches it, and keeps its text off the field's rim by padding.
  input(name, box, params={}): [
    ui.plate('', box, 'input'),
    ui.element('TextInput', name, bounds(box) {
      backgroundSkin: null,
      paddingLeft: 14,
      paddingRight: 14,
      paddingTop: 8,
      paddingBottom: 8,
    } + params),
  ],
  // An input under its caption, on parchment. The box is [x, y, width], and it is 114 high.
  field(name, box, caption): [
    ui.label('', [box[0] + 6, box[1], box[2] - 12, 30], caption, theme.size.small, theme.faded, 'left'),
    ui.input(name, [box[0], box[1] + 34, box[2], 80]),
  ],
  // The line on parchment in which the code says what is wrong with an entry.
  complaint(name, box): ui.heading(name, box, '', theme.size.small, theme.ruby[1]),
}
