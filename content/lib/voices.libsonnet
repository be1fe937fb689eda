// The voices that every book and every character has.
{
  greeting: { id: 1, notes: 'G4:0.7 C5 D5:1.2' },
  cheer: { id: 2, notes: 'C5:0.6 E5 G5:1.4' },
  sigh: { id: 3, notes: 'Eb5:0.9 B4:1.6' },
}
