// Changing a relation with another player, whose name is %1.
{
  'friend.list.request': 'Send %1 a friend request?',
  'friend.list.requestcancel': 'Withdraw your friend request to %1?',
  'friend.list.approve': 'Accept the friend request from %1?',
  'friend.list.reject': 'Decline the friend request from %1?',
  'friend.list.remove': 'Remove %1 from your friends?',
  'friend.request.error': 'That could not be done.\nPlease try again later.',
  'friend.request.error.already': 'You have already sent\nthis player a request.',
  'friend.changed.accepted': '%1 has accepted your request\nmeanwhile: you are friends now.',
  'friend.changed.withdrawn': '%1 has withdrawn the request\nmeanwhile.',
  'friend.request.error.full': 'This player cannot take\nany more requests.',
}
