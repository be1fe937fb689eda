local ui = import 'ui.libsonnet';

// The battle's background; the preparation shows the quest's own picture in it.
ui.layout([
  ui.image('background', ui.everywhere, 'assets-dot'),
])
