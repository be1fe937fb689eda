import 'emitters.libsonnet'
