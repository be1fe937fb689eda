local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The balloon over a panel that counts the seconds before a party skill starts; its number takes the owner's job colour.
local tint(name, color) = { twname: name, time: 0, properties: { rgb: theme.rgb(color) } };

ui.layout([
  ui.group('sprite', [0, 0], [
    ui.image('mat', [0, 0], 'quest0@fukidasi2') + ui.pivot(49, 111) + ui.tweens([
      { twname: 'def', time: 0, properties: { rotation: 0 } },
      { twname: 'enemy', time: 0, properties: { rotation: 0.73 } },
      { twname: 'enemyR', time: 0, properties: { rotation: -0.73 } },
    ]),
    ui.label('num', [0, 0, 98, 86], '5', 56, theme.ink, bold=true) + ui.tweens([
      tint('brave', '#d94c4c'),
      tint('love', '#e573bf'),
      tint('logic', '#4c92d9'),
      tint('strange', '#85cc3d'),
      tint('enemy', '#bf73e5'),
    ]),
  ]) + ui.pivot(49, 111) + ui.set({ scaleY: 0 }) + ui.tweens([
    { twname: 'start', time: 0.3, from: { scaleY: 0, alpha: 1, scaleX: 1 }, properties: { scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'finish', time: 0.2, properties: { alpha: 0, scaleX: 1.2, scaleY: 1.2, transition: 'easeInBack' } },
  ]),
])
