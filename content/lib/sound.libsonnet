// Sounds as lists of notes: 'C4 Eb4:2 - C4+G4:0.5 |' is a pitch, a longer one, a rest and a chord. A length, in beats,
// holds until the next one.
{
  // An instrument's partials are [multiple of the pitch, loudness, decay per second]. `slide` bends each note by so
  // many semitones. With `noise`, each partial is a band of noise.
  bell: { partials: [[1, 1, 4], [2, 0.3, 6], [3.01, 0.14, 10], [4.2, 0.06, 16]], release: 0.5 },
  musicBox: { partials: [[1, 1, 2.6], [2, 0.16, 5], [5.04, 0.07, 14]], release: 0.9 },
  wood: { partials: [[1, 1, 20], [3.9, 0.22, 50]], release: 0.08 },
  harp: { partials: [[1, 1, 3], [2, 0.42, 5], [3, 0.2, 8], [4, 0.08, 12]], attack: 0.004, release: 0.5 },
  pluck: { partials: [[1, 1, 7], [2, 0.5, 10], [3, 0.3, 14], [5, 0.1, 22]], attack: 0.004, release: 0.1 },
  flute: { partials: [[1, 1, 0.3], [2, 0.2, 0.6], [3, 0.07, 1]], attack: 0.05, release: 0.16, vibrato: 0.09 },
  horn: { partials: [[1, 1, 0.7], [2, 0.6, 1], [3, 0.36, 1.6], [4, 0.18, 2.4], [5, 0.08, 3]], attack: 0.025, release: 0.14, vibrato: 0.04 },
  pad: { partials: [[1, 1, 0.1], [1.004, 0.5, 0.1], [2.002, 0.22, 0.2]], attack: 0.5, release: 0.9 },
  bass: { partials: [[1, 1, 1.6], [2, 0.45, 3], [3, 0.16, 6]], attack: 0.008, release: 0.1 },
  buzz: { partials: [[1, 1, 2], [3, 0.3, 3], [5, 0.14, 4]], attack: 0.008, release: 0.06 },
  drum: { partials: [[1, 1, 16]], slide: -14, release: 0.08 },
  hiss: { partials: [[1, 1, 34]], noise: true, release: 0.03 },
  wind: { partials: [[1, 1, 3]], noise: true, attack: 0.07, release: 0.14 },

  track(instrument, notes, volume=1, transpose=0): { instrument: instrument, notes: notes, volume: volume, transpose: transpose },
  repeat(notes, times): std.join(' ', std.makeArray(times, function(i) notes)),

  // `level` is the loudest sample and `room` the share of echo. An effect's beat is a tenth of a second.
  effect(tracks, level=0.42, room=0.15): { tempo: 600, tracks: tracks, level: level, room: room },
  // Its tracks are equally long, and it loops.
  music(tempo, tracks, level=0.4, room=0.4): { tempo: tempo, tracks: tracks, level: level, room: room, loop: true },
}
