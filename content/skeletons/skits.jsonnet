// Each book and character at full size.
(import 'cast.libsonnet')(420, 1, 'skillskit', 'character')
