// The pictures that are loaded at start-up.
local art = import 'art.libsonnet';
local theme = art.theme;

{
  'assets-dot': art.picture(4, 4, art.rect(0, 0, 4, 4, theme.night)),
  'assets-scrollbar': art.picture(10, 18, art.rect(0, 0, 10, 18, '#ffffff', 5)),
  'assets-notice': art.notice(36),
  // The wipe grows it 25 times about its centre, and the core must then cover the screen.
  'assets-wipe': art.picture(256, 256, art.star(128, 134, 118, '#ffffff') + art.stroke('#ffffff', 1.2)),
  // Stretched at (25, 23).
  'assets-balloon0': art.picture(52, 55, art.box(0, 0, 52, 55, theme.parchment[0], 18, theme.brass, 2.5)),
  'assets-arrow': art.picture(48, 48, art.path('M17 4H31V22H42L24 44 6 22H17Z', theme.gold) + art.stroke('#5a3a0c', 5)),
}
