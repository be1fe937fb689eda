// The second chapter: Master Folio tests the reader before the forge of words.
local t = import 'talk.libsonnet';

t.talk({ front: 1, center: 5, background: 3, music: 9 }, [
  t.say(t.CENTER, 'Halt. No one passes into the ember wing without answering me.') + t.voice(t.GREETING),
  t.choose(t.CENTER, 'Do you seek the Blot of your own free will?', 'I do,I was sent', yes=[
    t.say(t.CENTER, 'Then you shall have a question worthy of you.') + t.anime('happy'),
    t.choose(t.CENTER, 'Which is heavier: a book of feathers or a book of stones?', 'Feathers,Stones', yes=[
      t.say(t.CENTER, 'Ha! Both weigh one book. But you thought about it. Pass.') + t.anime('surprised'),
    ], no=[
      t.say(t.CENTER, 'Stones, says the reader. Honest, if not wise. Pass.') + t.voice(t.SIGH),
    ]),
  ], no=[
    t.say(t.CENTER, 'Sent? Then whoever sent you had better be right about you.') + t.anime('angry'),
  ]),
  t.move(t.CENTER, t.POS_RIGHT),
  t.say(t.FRONT, 'The way is open. Hoo, it is warm in here.') + t.voice(t.CHEER),
])
