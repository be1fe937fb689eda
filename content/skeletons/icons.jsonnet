// The animated icon of each book and character, for panels.
(import 'cast.libsonnet')(110, 2, 'icon_l', 'icon_l')
