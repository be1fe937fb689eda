// Each book and character beside its words.
(import 'cast.libsonnet')(220, 1.5, 'bustup', 'bustup')
