// Books and characters speak in little tunes, each in a key of its own.
local s = import 'sound.libsonnet';
local voices = import 'voices.libsonnet';

local instruments = [s.horn, s.flute, s.bell, s.pluck];

// An enemy speaks as the book whose looks it wears, from a folder of its own number.
local key(speaker) = std.get(speaker, 'looks', speaker.id);

{
  ['voice/' + speaker.id + '/' + line.id]: s.effect(
    [s.track(instruments[std.floor(key(speaker) / 1000 + 3) % 4], line.notes, transpose=key(speaker) * 5 % 12 - 6)],
    level=0.22,
    room=0
  )
  for speaker in (import 'books.libsonnet') + (import 'characters.libsonnet') + (import 'enemies.libsonnet')
  for line in std.objectValues(voices)
}
