(import 'comic.libsonnet').skeletons(import 'prologue.libsonnet')
