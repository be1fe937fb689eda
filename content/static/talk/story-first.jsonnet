// The talk before the first story quest: the Blot comes to the reading room.
local t = import 'talk.libsonnet';

t.talk({ front: 1, right: 5, background: 1, music: 8 }, [
  t.tell('The great reading room is quiet tonight. Too quiet.'),
  t.say(t.FRONT, 'Hoo! There you are. I was beginning to think the stairs had eaten you.') + t.voice(t.GREETING),
  t.say(t.RIGHT, 'Something has been nibbling at the margins of my books. Whole chapters are going grey.') + t.voice(t.SIGH) + t.anime('sad'),
  t.emotion(t.RIGHT, 'name:emotion-exclaim_skel, y:-20, sound:talk_shake'),
  t.say(t.RIGHT, 'Listen! Do you hear the dripping?') + t.anime('surprised'),
  t.music(9, 'fade:1'),
  t.background(3, 'shutter:1, quick:1'),
  t.change(t.LEFT, 7, params='float:1'),
  t.say(t.LEFT, 'Ink... more ink... every word in this library will be mine.') + t.anime('angry') + t.voice(t.SIGH),
  t.emotion(t.LEFT, 'name:emotion-anger_skel'),
  t.say(t.FRONT, 'The Blot! Quick, open your first book and drive it back!') + t.voice(t.CHEER) + t.anime('surprised'),
  t.tween(t.LEFT, 'name:QUIVER, repeatCount:8, deltaX:12, deltaY:0, time:0.04'),
  t.leave(t.LEFT),
  t.tell('The Blot slips away between the shelves, and the hunt begins.'),
])
