(import 'comic.libsonnet').voices(import 'prologue.libsonnet')
