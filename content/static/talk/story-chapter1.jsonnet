// The first chapter: Vellum knows a way into the stacks.
local t = import 'talk.libsonnet';

t.talk({ front: 1, left: 6, background: 2, music: 8 }, [
  t.say(t.LEFT, 'Mrrow. The Blot went through the garden of pressed flowers. I saw its footprints.') + t.voice(t.GREETING),
  t.emotion(t.LEFT, 'name:emotion-heart_skel'),
  t.choose(t.LEFT, 'Will you follow me into the stacks?', 'Lead the way,Not yet', yes=[
    t.say(t.LEFT, 'Good. Stay close, and mind the thorns.') + t.anime('happy') + t.voice(t.CHEER),
    t.choose(t.LEFT, 'Two paths: the sunny shelf or the shady one?', 'The sunny shelf,The shady one', yes=[
      t.say(t.LEFT, 'Warm paper under my paws. Lovely.'),
    ], no=[
      t.say(t.LEFT, 'Brave. The moths live there.') + t.anime('surprised'),
    ]),
    t.say(t.FRONT, 'Whichever way you go, the footprints lead deeper in.'),
  ], no=[
    t.say(t.LEFT, 'Suit yourself. Cats can wait all day.') + t.anime('sad'),
  ]),
  t.pan(t.POS_RIGHT, 'out:LEFT'),
  t.tell('Somewhere ahead, a page turns by itself.'),
])
