// The pictures of a character's reaction bubble in battle, one for each of its moods.
(import '../lib/reactionPictures.libsonnet')(6)
