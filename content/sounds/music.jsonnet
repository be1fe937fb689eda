// Each piece is a tune over chords, one chord to a bar.
local s = import 'sound.libsonnet';

// Bass note, then the notes that the accompaniment picks from.
local chords = {
  C: ['C3', 'G3', 'C4', 'E4'],
  D: ['D3', 'A3', 'D4', 'F#4'],
  Dm: ['D3', 'A3', 'D4', 'F4'],
  E: ['E2', 'G#3', 'B3', 'E4'],
  Em: ['E2', 'G3', 'B3', 'E4'],
  F: ['F2', 'A3', 'C4', 'F4'],
  G: ['G2', 'G3', 'B3', 'D4'],
  Gm: ['G2', 'G3', 'Bb3', 'D4'],
  A: ['A2', 'A3', 'C#4', 'E4'],
  Am: ['A2', 'A3', 'C4', 'E4'],
  Bb: ['Bb2', 'F3', 'Bb3', 'D4'],
  B: ['B2', 'F#3', 'B3', 'D#4'],
};

// `figure` lists, for one bar, which note of the chord to play for `step` beats each; null rests.
local picked(bars, figure, step) =
  std.join(' ', [(if i == null then '-' else chords[bar][i]) + ':' + step for bar in bars for i in figure]);
local held(bars, beats) = std.join(' ', [std.join('+', chords[bar][1:]) + ':' + beats for bar in bars]);

local calm(tempo, beats, voice, progression, tune) =
  local bars = std.split(progression, ' ');
  s.music(tempo, [
    s.track(voice, tune, 0.9),
    s.track(s.harp, picked(bars, [0, 1, 2, 3, 2, 1, 2, 1][:beats * 2], 0.5), 0.42),
    s.track(s.pad, held(bars, beats), 0.09),
  ]);

local driving(tempo, voice, progression, tune) =
  local bars = std.split(progression, ' ');
  s.music(tempo, room=0.22, tracks=[
    s.track(voice, tune, 0.62),
    s.track(s.pluck, picked(bars, [1, 2, 3, 2, 1, 2, 3, 2], 0.5), 0.32),
    s.track(s.bass, picked(bars, [0, null, 0, 0, null, 0, 0, null], 0.5), 0.6),
    s.track(s.drum, s.repeat('A2:1.5 A2:0.5 A2:2', std.length(bars)), 0.7),
    s.track(s.hiss, s.repeat('-:0.5 C8 C6 C8', 2 * std.length(bars)), 0.16),
  ]);

{
  // The library and the map
  'music/1': calm(96, 3, s.musicBox, 'C Em F C Am Em F G C Em F Dm C G C C', |||
    E5:2 G5:1 | B5:2 G5:1 | A5:1.5 G5:0.5 F5:1 | G5:3 | C6:2 A5:1 | B5 G5 E5 | F5 A5 C6 | B5:2 D5:1 |
    E5:2 G5:1 | B5:2 E6:1 | C6:1.5 B5:0.5 A5:1 | F5:2 A5:1 | G5 E5 C5 | D5:1.5 E5:0.5 D5:1 | C5:3 | -:2 D5:1
  |||),
  // Battles: ordinary, against a boss, in a cooperative quiz, in an event
  'music/3': driving(132, s.flute, 'Am F C G Am F E E', |||
    A4:1 E5 D5:0.5 C5 B4 C5 | A4:1.5 C5:0.5 F5:2 | E5:1 G5 E5:0.5 D5 C5 E5 | D5:3 B4:1 |
    A4:1 E5 A5:1.5 G5:0.5 | F5:1 E5:0.5 D5 C5:1 D5 | E5:1.5 D5:0.5 C5:1 B4 | G#4:2 B4
  |||),
  'music/4': driving(148, s.horn, 'Dm Dm Bb A Dm Gm Bb A', |||
    D4:1.5 F4:0.5 A4:2 | G#4:0.5 A4 F4:1 D4:2 | F4:1.5 Bb4:0.5 D5:2 | C#5:1 A4 E4:2 |
    D5:1.5 A4:0.5 F5:1 E5 | D5:1.5 Bb4:0.5 G4:2 | F4:1 Bb4 D5 F5 | E5:2 C#5:1 A4
  |||),
  'music/5': driving(140, s.bell, 'C Am Dm G C Am F G', |||
    G5:0.5 - G5 E5 C6:1 G5 | A5:0.5 - A5 E5 C6:2 | F5:0.5 A5 D6 A5 F5:1 A5 | G5:0.5 A5 B5 D6 B5:2 |
    E6:0.5 - E6 D6 C6:1 G5 | C6:0.5 - C6 B5 A5:2 | A5:0.5 C6 F6 C6 A5:1 F5 | G5 B5 D6 -
  |||),
  'music/6': driving(138, s.horn, 'Em C D Em Em C Am B', |||
    E4:0.5 G4 B4:1 E5:1.5 D5:0.5 | C5:1 G4 E4:2 | F#4:0.5 A4 D5:1 F#5 D5 | E5:3 -:1 |
    G5:1.5 F#5:0.5 E5:1 B4 | C5 E5 G5:2 | E5:1 C5 A4 C5 | B4:2 D#5
  |||),
  // The result of a battle
  'music/7': calm(112, 4, s.bell, 'F C Dm Bb F Gm C F', |||
    A5:1 C6 F6:1.5 C6:0.5 | E6:1 C6 G5:2 | F5:1 A5 D6:1.5 C6:0.5 | Bb5:2 F5 |
    A5:1 C6 F6 E6 | D6 Bb5 G5:2 | G5:1 A5:0.5 Bb5 C6:1 E5 | F5:3 -:1
  |||),
  // Talks: light and grave
  'music/8': calm(88, 4, s.flute, 'G Em C D G Em Am D', |||
    B4:1.5 D5:0.5 G5:2 | E5:1 D5 B4:2 | C5:1 E5 G5 E5 | D5:3 -:1 |
    B4:1.5 D5:0.5 G5:1 A5 | B5:2 G5 | E5:1 C5 A4 C5 | A4:3 -:1
  |||),
  'music/9': calm(66, 4, s.bell, 'Dm Bb Gm A Dm A', 'A4:3 D5:1 | F5:2 D5 | Bb4:3 G4:1 | A4:2 C#5 | D5:2 F4 | E4:4'),
  // The main theme
  'music/102': calm(84, 4, s.flute, 'Am F C G Am F Dm E', |||
    E5:1.5 A5:0.5 B5:1 C6 | A5:3 F5:1 | G5:1.5 E5:0.5 C5:1 E5 | D5:3 -:1 |
    E5:1.5 A5:0.5 B5:1 C6 | D6:1.5 C6:0.5 A5:2 | F5:1 A5 D6 C6 | B5:3 -:1
  |||),
  // The battle is lost; a new book has come
  'music/B26': calm(60, 3, s.musicBox, 'Am Dm E Am', 'E5:2 C5:1 | F5:2 D5:1 | B4:1.5 C5:0.5 B4:1 | A4:3'),
  'music/S5': calm(104, 3, s.bell, 'D G A D G A', 'F#5:1 A5 D6 | B5:2 G6:1 | E6 C#6 A5 | D6:3 | D6:1 B5 G5 | A5:2 E5:1'),
}
