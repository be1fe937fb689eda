{
  // Why the battle server refused the quest.
  'error.connect.1': 'This battle is already over.',
  'error.connect.2': 'This battle is already over,\nso you cannot rejoin it.',
  'error.connect.3': 'You are not in this battle.',
  'error.connect': 'This battle could not be joined.',
  // The connection watch ends the quest.
  'error.desc.delay.packet': 'The battle server stopped answering.\nYou will return to the title.',
  'matching.ping.move.title': 'Your connection is too slow\nfor a party battle.\nYou will return to the title.',
  // The banners at the battle's start and end.
  '%quest.notice.start': 'Battle start!',
  '%quest.notice.finish': 'Battle over',
  '%quest.notice.clear': 'Victory!',
  '%quest.notice.failed': 'Defeated',
  // The chance card of a turn.
  'skilloption.chance.diying': 'Your hero is down:\nthe chance waits for a revival.',
  // The confirmation of a skill's target.
  'skill.charenge.chance': 'It hands a chance question to its target.',
  'skill.charenge.normal': 'Use this skill?',
  // A player who has missed a question of the survival quiz.
  '%collabo.survival.dropout': 'Out of the series: cheer the others on',
  // Over the word of the fill-letters quiz once the time is up.
  '%collabo.fill.answer': 'Answer',
  // A battle taken up again while its party quiz runs.
  'resume.waiting.collabo.quiz': 'Your party is playing a quiz.\nPlease wait until it ends.',
}
