(import 'comic.libsonnet').script(import 'prologue.libsonnet')
