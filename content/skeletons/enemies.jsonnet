// Each book and each enemy as an enemy.
(import 'cast.libsonnet')(260, 1.5, 'enemy', null, enemies=true)
