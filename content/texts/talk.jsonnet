{
  '%talk.skip': 'Skip',
  // The mouth rests while these show.
  'talk.ignore.lipsync.words': '、。，．！？!?,.…・ 　「」『』()（）',
  '%talk.reward.title': 'A new book',
  '%talk.reward.message': 'It has joined your shelves.',
  '%talk.reward.ok': 'Take it',
}
