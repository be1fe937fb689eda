local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The big 3-2-1 before a party quiz, in the owner's job colour or the enemies'; "start2" is the last seconds' count.
local digit(n) = 'judge0@count_' + n;

local tints = [
  ['brave', '#d94c58'],
  ['love', '#e566bb'],
  ['logic', '#4c92d9'],
  ['strange', '#52cc8f'],
  ['enemy', '#c758ff'],
  ['init', '#ffffff'],
];

// The count before a quiz stands over the enemies, clear of the question, its answers and the cards below. The last
// seconds' count stands small at the quiz's clock, left of its figures: on the card's top row between the genre and
// the clock, or just above the card where the question's number takes that row. There it reads as the clock's own
// count and covers no question, answer, tile, icon or title of any kind (over the answers it hid one of them in the
// very seconds that count, and in the corner it read as a stray number).
local HOME_X = 320, HOME_Y = 255;
local LAST_SECONDS_X = 470, LAST_SECONDS_Y = 180;
local LAST_SECONDS_SCALE = 0.3, LAST_SECONDS_GROWTH = 1.2;

local count(n) =
  local at = 3 - n;
  ui.image('count_' + n, [-110, -110], digit(n)) + ui.pivot(110, 110) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'start', time: 0, properties: { x: 0, y: 0 } },
    { twname: 'start2', time: 0, properties: { x: LAST_SECONDS_X - HOME_X, y: LAST_SECONDS_Y - HOME_Y } },
    { twname: 'start', time: 0.3, from: { alpha: 0, scaleX: 0.95, scaleY: 0.95 }, properties: { alpha: 1, scaleX: 1, scaleY: 1, delay: at } },
    { twname: 'start', time: 0.15, properties: { alpha: 0, delay: at + 0.85 } },
    { twname: 'start2', time: 0.15, from: { alpha: 0 }, properties: { alpha: 1, delay: at } },
    { twname: 'start2', time: 1, from: { scaleX: LAST_SECONDS_SCALE, scaleY: LAST_SECONDS_SCALE }, properties: { scaleX: LAST_SECONDS_SCALE * LAST_SECONDS_GROWTH, scaleY: LAST_SECONDS_SCALE * LAST_SECONDS_GROWTH, delay: at } },
    { twname: 'start2', time: 0.15, properties: { alpha: 0, delay: at + 0.85 } },
  ] + [{ twname: tint[0], time: 0, properties: { color: theme.rgb(tint[1]) } } for tint in tints]);

ui.layout([
  ui.group('sprite', [HOME_X, HOME_Y], [count(n) for n in [3, 2, 1]]) + ui.untouchable,
])
