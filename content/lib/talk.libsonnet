// Story talks, in the form that the server hands out. A talk is `talk(cast, sentences)`; a sentence is one of the
// functions below, and any of them takes the extra fields of a sentence with `+`: `+ t.voice(2)`, `+ t.wait(1.5)`.
{
  local t = self,

  NONE: 0, FRONT: 1, LEFT: 2, RIGHT: 3, CENTER: 4, WINDOW: 5, BACKGROUND: 6, FILL: 7, SHUTTER: 8, PICTURE: 9,
  POS_LEFT: -1, POS_CENTER: 0, POS_RIGHT: 1,
  EXTRA: -2147483648,

  local events = {
    none: -1, change: 0, animation: 1, choices: 2, background: 3, disappear: 4, tween: 5, music: 6, emotion: 7,
    picture: 8, opponentPos: 9, backgroundPos: 10, sound: 11, focus: 12, movie: 13, backgroundSkeleton: 14,
    screenEffect: 15, extra: 16,
  },

  // `cast` holds the first occupants (front, left, right, center), and background, music, volume, cannotSkip.
  talk(cast, sentences): {
    speakerFrontId: std.get(cast, 'front', 0),
    speakerLeftId: std.get(cast, 'left', 0),
    speakerRightId: std.get(cast, 'right', 0),
    speakerCenterId: std.get(cast, 'center', 0),
    useSoundEffectId: std.get(cast, 'ticking', []),
    background: std.get(cast, 'background', 1),
    music: std.get(cast, 'music', 0),
    volume: std.get(cast, 'volume', 0),
    cannotSkip: std.get(cast, 'cannotSkip', false),
    paragraph: t.paragraph(sentences),
  },
  paragraph(sentences): { sentences: sentences },

  local sentence(speaker, event, words='', paramInt=0, paramStr='') = {
    speaker: speaker,
    voiceId: -1,
    words: words,
    event: events[event],
    paramInt: paramInt,
    paramStr: paramStr,
  },

  // Words of a slot, with no event.
  say(speaker, words): sentence(speaker, 'none', words),
  // The words of the narrator.
  tell(words): sentence(t.NONE, 'none', words),
  // Who stands in a slot from now on; `params` such as 'hide:1' or 'float:1'.
  change(speaker, id, words='', params=''): sentence(speaker, 'change', words, id, params),
  animate(speaker, animation, words=''): sentence(speaker, 'animation', words, paramStr=animation),
  // `labels` are the two answers, "," between them.
  choose(speaker, words, labels, yes=null, no=null): sentence(speaker, 'choices', words, paramStr=labels) {
    [if yes != null then 'paragraphYes']: t.paragraph(yes),
    [if no != null then 'paragraphNo']: t.paragraph(no),
  },
  background(number, params='', words=''): sentence(t.NONE, 'background', words, number, params),
  leave(speaker, params=''): sentence(speaker, 'disappear', paramStr=params),
  tween(speaker, params, words=''): sentence(speaker, 'tween', words, paramStr=params),
  music(id, params=''): sentence(t.NONE, 'music', paramInt=id, paramStr=params),
  emotion(speaker, params, words=''): sentence(speaker, 'emotion', words, paramStr=params),
  picture(position, params, words=''): sentence(t.PICTURE, 'picture', words, position, params),
  move(speaker, position, params=''): sentence(speaker, 'opponentPos', paramInt=position, paramStr=params),
  pan(position, params=''): sentence(t.NONE, 'backgroundPos', paramInt=position, paramStr=params),
  sound(name): sentence(t.NONE, 'sound', paramStr=name),
  focus(speaker): sentence(speaker, 'focus'),
  movie(name): sentence(t.NONE, 'movie', paramStr=name),
  backgroundSkeleton(name): sentence(t.BACKGROUND, 'backgroundSkeleton', paramStr=name),
  screenEffect(params=''): sentence(t.NONE, 'screenEffect', paramStr=params),
  // The reward of the talk: its extra object, or the present book of the player's job.
  reward(words=''): sentence(t.NONE, 'extra', words, 1),

  voice(id): { voiceId: id },
  wait(seconds): { waitTime: seconds },
  force(seconds): { forceTime: seconds },
  joined: { nextWordsConnect: true },
  anime(name): { anime: name },
  named(name): { speakerName: name },

  // The voices that every speaker has (lib/voices.libsonnet).
  GREETING: 1, CHEER: 2, SIGH: 3,
}
