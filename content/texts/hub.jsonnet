// The menu bars, the tutorial's callouts and guides, and home.
{
  '%menu.rank': 'Rank',
  '%menu.deckLevel': 'Deck',
  '%menu.mission.title': 'Missions',
  '%menu.mission.text': 'Goals, and the rewards that wait',
  '%guide.callout': 'Here!',
  '%guide.title': 'Guide',
  'guide.notice': 'Something new',
  '%guide.next': 'Touch outside the page to go on',
  'absent.presents': 'The present box',
  'absent.chat': 'The chat',
  'absent.options': 'The options menu',
  'absent.missions': 'The mission list',
}
