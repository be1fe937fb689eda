{
  '%title.motto': 'The library of living books',
  '%title.start': 'Touch to start',
  'error.desc.matching.failed': 'That room could not be entered.\nIt may be full or closed.\nPlease try again.',

  // For the screens that the game does not have yet.
  'absent.home': 'Your reading room',
  'absent.world': 'The world map',
  'absent.matching': 'The hall of quests',
  'absent.quest': 'The battlefield',
  'absent.here': '%1 is still being built.',
  'absent.gacha': 'The book shop',
  'absent.friend': 'The friends page',
  'absent.guild': 'The guild hall',
  'absent.formation': 'The deck editor',
  'absent.archive': 'The archive',
  'absent.items': 'The item list',
  'absent.talk': 'This story',
  'absent.profile': 'The reader profile',
}
