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
  // The tabs of the stand-in's rankings: the ranks of the four jobs, and the quiz rating.
  'ranking.name.1': 'Ranks',
  'ranking.name.2': 'Rating',
  'ranking.content.2.0': 'Overall',
}
+ { ['ranking.content.1.' + index]: (import 'theme.libsonnet').jobs[index].name for index in std.range(0, 3) }
