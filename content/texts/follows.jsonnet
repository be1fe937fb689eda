// Changing a relation with another player, whose name is %1.
{
  'friend.list.request': 'Send %1 a friend request?',
  'friend.list.requestcancel': 'Withdraw your friend request to %1?',
  'friend.list.approve': 'Accept the friend request from %1?',
  'friend.list.reject': 'Decline the friend request from %1?',
  'friend.list.remove': 'Remove %1 from your friends?',
  'friend.request.error': 'That could not be done.\nPlease try again later.',
  'friend.request.error.already': 'You have already sent\nthis player a request.',
  'friend.request.error.full': 'This player cannot take\nany more requests.',
}
