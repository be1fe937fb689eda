// A picture of a talk that breaks its seal when it is hidden with "FINISH".
local fx = import 'fx.libsonnet';

fx.effect([fx.model('seal', [0, 0], 'sample-seal_skel') + fx.timed() + fx.plays(['def_loop'])])
