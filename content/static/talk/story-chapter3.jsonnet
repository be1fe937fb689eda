// The third chapter: the Blot is cornered at the lighthouse of the sea atlas.
local t = import 'talk.libsonnet';

t.talk({ front: 1, right: 7, background: 4, music: 9 }, [
  t.say(t.RIGHT, 'You again. Every page I drink, you read back into being.') + t.anime('angry') + t.voice(t.SIGH),
  t.picture(t.POS_LEFT, 'name:letter, tweenName:FADE'),
  t.say(t.FRONT, 'This letter was in its wake. It is signed... by the first librarian!') + t.anime('surprised'),
  t.choose(t.FRONT, 'Shall we read it aloud?', 'Read it,Keep it', yes=[
    t.say(t.FRONT, '"Whoever finds this, forgive the Blot. It only wanted to be written."'),
    t.choose(t.RIGHT, 'Will you... write me?', 'Yes,No', yes=[
      t.say(t.RIGHT, 'Then I will wait on your shelf.') + t.anime('happy'),
    ], no=[
      t.say(t.RIGHT, 'Then I will keep drinking.') + t.anime('angry'),
    ]),
  ], no=[
    t.say(t.FRONT, 'Later, then. First, the Blot.'),
  ]),
  t.leave(t.PICTURE, 'tweenName:SCALE'),
  t.tell('The lighthouse lamp flares, and the sea of ink draws back.'),
])
