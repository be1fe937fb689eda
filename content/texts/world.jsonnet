// The world map and its ranking. %1 stands for a rank, a story, a zone or a place; %2 for a chapter.
{
  'zone.require.title': 'To open this zone:',
  'zone.require.rank': 'Reach rank %1',
  'zone.require.story': 'Clear story %1, chapter %2',
  'zone.require.zone': 'Clear %1',
  '%ranking.caption.playerRecord': 'Rankings',
  '%ranking.caption.notParticipating': 'You are not ranked yet',
  'ranking.place.player': 'You: #%1$s',
  'ranking.point.player': '%1$s pts',
}
