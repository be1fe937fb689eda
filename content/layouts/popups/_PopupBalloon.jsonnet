// Built around one letter; the code grows it with its text.
local ui = import 'ui.libsonnet';

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.image('bg', [0, 0], 'assets-balloon0') + ui.set({ scaleX: 1.06, scale9Grid: { x: 25, y: 23, width: 2, height: 2 } }),
    ui.paragraph('text', [16, 10, 36, 34], size=24, color='#4c4c4c', align='left')
    + { params+: { autoScale: false, format+: { params+: { leading: 8 } } } },
  ]) + ui.pivot(27.5, 27.5) + ui.pops,
])
