local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// The balloon with the name of an enemy's skill; its tail points at the enemy's place.
ui.layout([
  ui.group('balloon', [70, 160], [
    ui.image('mat_option', [250, 84], art.picture(40, 32, art.path('M0 0H40L14 32Z', theme.parchment[0]))) + ui.tweens([
      { twname: 'enemy0', time: 0, properties: { x: 250, y: 84, scaleX: 1 } },
      { twname: 'enemy1', time: 0, properties: { x: 460, y: 85, scaleX: 1 } },
      { twname: 'enemy2', time: 0, properties: { x: 220, y: 85, scaleX: -1 } },
    ]),
    ui.plate('mat', [0, 0, 500, 90], 'card'),
    ui.heading('text', [20, 0, 460, 86], '', theme.size.title, theme.ink),
  ]),
])
