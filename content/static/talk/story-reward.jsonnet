// After the last chapter: the lost page comes home, and the library gives the reader a book.
local t = import 'talk.libsonnet';

t.talk({ front: 1, background: 1, music: 8 }, [
  t.say(t.FRONT, 'Look! The lost page is finding its way home.') + t.voice(t.CHEER),
  t.movie('story01'),
  t.tell('The pages settle, and the reading room glows once more.'),
  t.change(t.CENTER, t.EXTRA, params='float:1'),
  t.reward('The library gives you a book of your own.'),
  t.say(t.FRONT, 'It chose you. Look after it, and it will look after you.') + t.anime('happy'),
])
