// Comics. A page is a list of steps, and a step brings pieces onto the page: panels, figures and words.
// Everything is placed on the canvas, whose top 1064 points the page fills.
local art = import 'art.libsonnet';
local rig = import 'rig.libsonnet';
local theme = art.theme;

local origin = { x: 320, y: 532 };
local events = { music: 1, appendLoop: 2 };
local white = '#ffffff', clear = '#ffffff00', ink = '#1a1233';
local entranceTime = 0.5, loopTime = 3;

// The keys of a bone that comes in at the time `t`.
local entrances = {
  local slide(x, y) = function(t) { translate: [[t, x, y, rig.easeOut], [t + entranceTime, 0, 0]] },
  local grow(from, over) = function(t) {
    scale: [[t, from, from, rig.easeOut], [t + entranceTime * 0.6, over, over, rig.ease], [t + entranceTime, 1, 1]],
  },
  fade: slide(0, 0),
  left: slide(-60, 0),
  right: slide(60, 0),
  rise: slide(0, 50),
  drop: slide(0, -40),
  pop: grow(0.4, 1.08),
  slam: grow(2.2, 0.94),
  topple(t): { rotate: [[t, -70, rig.easeIn], [t + entranceTime, 0]] },
};

// The keys of a bone while its step waits for the reader. Each begins and ends at rest.
local idles = {
  still: {},
  float: { translate: rig.swing([0, 0], [0, -10], loopTime) },
  sink: { translate: rig.swing([0, 0], [0, 9], loopTime / 2, 2) },
  breathe: { scale: rig.swing([1, 1], [1.04, 1.05], loopTime / 2, 2) },
  twinkle: { scale: rig.swing([1, 1], [0.45, 0.45], loopTime / 2, 2) },
  sway: { rotate: rig.swing([0], [6], loopTime / 3, 3) },
  // By a multiple of the angle between the ticks of a dial.
  turn: { rotate: [[0, 0], [loopTime, 15]] },
};

local widthOf(lines, size) = std.foldl(std.max, [std.length(line) for line in lines], 0) * size * 0.52;
local writing(lines, x, y, size, color) =
  [art.text(lines[i], x, y + (i - (std.length(lines) - 1) / 2) * size * 1.3, size, color) for i in std.range(0, std.length(lines) - 1)];
local nameOf(comic, page) = 'comic-%s%03d' % [comic.name, page + 1];
local voiceId(page, step) = 100 * (page + 1) + step + 1;
local indexes(list) = std.range(0, std.length(list) - 1);

local skeleton(steps) =
  local pieces = [steps[s].pieces[i] { name: 'p' + s + '_' + i, step: s } for s in indexes(steps) for i in indexes(steps[s].pieces)];
  local animations(s) =
    local own = [piece for piece in pieces if piece.step == s];
    local arrived = { translate: [[0, 0, 0]], rotate: [[0, 0]], scale: [[0, 1, 1]] };
    {
      ['' + (s + 1)]: {
        bones: { [p.name]: entrances[p.enter](p.at) for p in own },
        slots: { [p.name]: { color: [[p.at, clear], [p.at + entranceTime / 2, white]] } for p in own },
        [if steps[s].shake != null then 'events']: [[steps[s].shake, 'shake', 'repeat:4,x:7,y:4']],
      },
      [(s + 1) + '_loop']: {
        bones: { [p.name]: arrived + idles[p.idle] for p in own },
        slots: { [p.name]: { color: [[0, white], [loopTime, white]] } for p in own },
      },
    };
  std.foldl(function(all, p) all + rig.part(p.name, p.name, { color: clear, blend: p.blend }), pieces, {
    remote: true,
    pictures: { [p.name]: p.picture for p in pieces },
    bones: [{ name: 'root' }] + [{ name: p.name, x: p.x - origin.x, y: p.y - origin.y } for p in pieces],
    events: [{ name: 'shake' }],
    animations: std.foldl(function(all, s) all + animations(s), indexes(steps), {}),
  });

{
  local comic = self,

  ink: ink,

  // Pieces. Add `at` (seconds into the step), `enter` (one of `entrances`) or `idle` (one of `idles`) to change them.

  // Shapes around the origin, which is put at x and y.
  piece(x, y, width, height, shapes): {
    x: x,
    y: y,
    picture: art.picture(2 * std.ceil(width / 2), 2 * std.ceil(height / 2), art.group(shapes, std.ceil(width / 2), std.ceil(height / 2))),
    at: 0.3,
    enter: 'pop',
    idle: 'still',
    blend: 'normal',
  },
  // A frame through the corners, filled with the paint and then with the shapes.
  panel(corners, paint, shapes=[]):
    local xs = std.sort([c[0] for c in corners]), ys = std.sort([c[1] for c in corners]), last = std.length(corners) - 1;
    local x = (xs[0] + xs[last]) / 2, y = (ys[0] + ys[last]) / 2;
    local outline = 'M' + std.join('L', [c[0] + ' ' + c[1] for c in corners]) + 'Z';
    comic.piece(x, y, xs[last] - xs[0] + 8, ys[last] - ys[0] + 8, art.group([
      art.path(outline, paint),
      art.group(shapes) { clip: art.path(outline, white) },
      art.line(outline, ink, 5),
    ], -x, -y)) { at: 0, enter: 'fade' },
  // An inked icon, over the shapes `under`.
  figure(icon, x, y, size, color, turn=0, under=[]): comic.piece(x, y, size * 1.3, size * 1.3, art.group([
    under,
    art.icon(icon, 0, 0, size, ink) + art.stroke(ink, 7 * 512 / size),
    art.icon(icon, 0, 0, size, [theme.lighter(color, 0.55), color]),
  ], rotate=turn)),
  sparkle(x, y, radius): comic.piece(x, y, radius * 2, radius * 2, art.sparkle(0, 0, radius)) { idle: 'twinkle' },
  dial(x, y, radius): comic.piece(x, y, radius * 2.24, radius * 2.24, art.dial(0, 0, radius)) { enter: 'fade', idle: 'turn' },
  // The narrator's words.
  caption(x, y, lines, size=24):
    local width = widthOf(lines, size) + 36, height = std.length(lines) * size * 1.3 + 22;
    comic.piece(x, y, width + 12, height + 12, [
      art.rect(5 - width / 2, 5 - height / 2, width, height, ink + '70', 4),
      art.box(-width / 2, -height / 2, width, height, ['#fff3c4', '#f5d98c'], 4, ink, 3),
      writing(lines, 0, 0, size, theme.ink),
    ]) { at: 0.6, enter: 'drop' },
  // Speech, with a tail whose tip lies `to` from its middle.
  balloon(x, y, lines, to, size=25, fill='#fffdf6', color=theme.ink, rim=ink):
    local width = widthOf(lines, size) + 52, height = std.length(lines) * size * 1.3 + 34;
    local side = 24 / std.sqrt(to[0] * to[0] + to[1] * to[1]);
    local body = [
      art.rect(-width / 2, -height / 2, width, height, fill, std.min(height / 2, 44)),
      art.path('M' + to[1] * side + ' ' + -to[0] * side + 'L' + to[0] + ' ' + to[1] + 'L' + -to[1] * side + ' ' + to[0] * side + 'Z', fill),
    ];
    comic.piece(x, y, std.max(width, 2 * std.abs(to[0])) + 12, std.max(height, 2 * std.abs(to[1])) + 12, [
      [shape + art.stroke(rim, 7) for shape in body],
      body,
      writing(lines, 0, 0, size, color),
    ]) { at: 0.7 },
  // A sound, written large.
  noise(text, x, y, size, paint=theme.gold, turn=-8):
    local width = std.length(text) * size * 0.8 + 20;
    comic.piece(x, y, width, size * 1.4 + width * std.abs(turn) / 57, art.group(
      art.text(text, 0, 0, size, paint, 900) + art.stroke(ink, size / 5), rotate=turn
    )) { enter: 'slam' },

  // `voice` is a sound, and `shake` the time at which the screen does. A step that changes the `music` cannot idle, so
  // it moves on by itself.
  step(pieces, voice=null, shake=null, music=null): { pieces: pieces, voice: voice, shake: shake, music: music },

  // What a comic, `{ name, music, pages }`, is built into.

  skeletons(it): { [nameOf(it, page)]: skeleton(it.pages[page]) for page in indexes(it.pages) },
  voices(it): {
    ['voice/comic/' + it.name + '/' + voiceId(page, s)]: it.pages[page][s].voice { remote: true }
    for page in indexes(it.pages)
    for s in indexes(it.pages[page])
    if it.pages[page][s].voice != null
  },
  // Its `ComicDef`.
  script(it):
    local sentence(step, voice) = { voiceId: if step.voice == null then -1 else voice } + (
      if step.music == null then { event: events.appendLoop }
      else { event: events.music, paramInt: step.music, paramStr: 'fade:1', forceTime: 1.5 }
    );
    {
      name: it.name,
      music: it.music,
      paragraph: [
        { sentences: [sentence(it.pages[page][s], voiceId(page, s)) for s in indexes(it.pages[page])] }
        for page in indexes(it.pages)
      ],
    },
}
