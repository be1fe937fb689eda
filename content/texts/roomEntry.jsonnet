// Joining a room by its number.
{
  '%enterRoom.guest.title': 'Join as a guest',
  '%enterRoom.guest.desc': "Play in a friend's room with\nborrowed books. No account needed.",
  '%enterRoom.number': 'Room number, or P and a player ID',
  '%enterRoom.join': 'Join',
}
