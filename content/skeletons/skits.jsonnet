// Each book, enemy and character at full size: the skill's cut-in shows it.
(import 'cast.libsonnet')(420, 1, 'skillskit', 'character', enemies=true)
