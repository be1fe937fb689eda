// The movie of a story: the lost page drifts back into its book. Turned a quarter like every full movie.
local art = import 'art.libsonnet';
local s = import 'sound.libsonnet';
local theme = art.theme;

{
  'movie-story01': {
    width: 960,
    height: 540,
    fps: 15,
    seconds: 2.5,
    sound: s.effect([s.track(s.harp, 'C5:0.5 E5 G5 C6:2'), s.track(s.wind, 'C4:4', volume=0.4)]),
    layers: [
      { picture: art.picture(960, 540, [art.rect(0, 0, 960, 540, theme.ground[1]), art.stars(50, 960, 540, 7)]) },
      { picture: art.picture(420, 420, art.rays(210, 210, 210, theme.accent)), rotate: [[0, 0], [2.5, 40]], alpha: [[0, 0], [1, 0.5]] },
      { picture: art.picture(300, 300, art.icon('open-book', 150, 150, 280, theme.gold)), rotate: -90, scale: [[0, 0.6], [2.5, 1.1]] },
      { picture: art.picture(120, 120, art.icon('scroll-unfurled', 60, 60, 110, theme.parchment)), rotate: -90, x: [[0, 380], [2, 0]], y: [[0, -200], [2, 0]], alpha: [[1.8, 1], [2.3, 0]] },
    ],
  },
}
