local ui = import 'ui.libsonnet';
local theme = ui.theme;
local reward = import '../mission/reward.libsonnet';

// The new rank: the job's icon and title, the ranks before and after, the rank's rewards, and the zones and stories it
// opens. Each part shows in turn.
local W = 580;
local appear = ui.tweens({ twname: 'show', time: 0.3, from: { alpha: 0 }, fromDelta: { y: 20 }, properties: { alpha: 1 } });

ui.layout([
  ui.group('sprite', [(640 - W) / 2, 230], [
    ui.plate('', [0, 0, W, 680], 'dialog'),
    ui.group('rank', [0, 20], [
      ui.image('classicon', [30, 0, 160, 160], 'result0@classicon0'),
      ui.image('title', [220, 10, 300, 64], 'result0@txt_class0'),
      ui.group('sprite', [220, 86], [
        ui.heading('before', [0, 0, 100, 60], '', theme.size.display, theme.faded),
        ui.icon('', [110, 10, 44, 44], 'fast-forward-button', theme.ink),
        ui.heading('after', [170, 0, 120, 60], '', theme.size.display, theme.ink),
      ]),
    ]) + ui.set({ alpha: 0 }) + appear,
    ui.group('getReward', [0, 200], [
      ui.label('', [0, 0, W, 36], '%rankup.reward', theme.size.small, theme.faded),
      reward.slots(W, 44),
    ]) + ui.set({ alpha: 0 }) + appear,
    ui.group('message0', [30, 420], [
      ui.paragraph('text', [0, 0, W - 60, 100], '', theme.size.body, theme.ink),
    ]) + ui.set({ alpha: 0 }) + appear,
    ui.group('message1', [30, 530], [
      ui.paragraph('text', [0, 0, W - 60, 100], '', theme.size.body, theme.ink),
    ]) + ui.set({ alpha: 0 }) + appear,
    ui.label('closeText', [0, 620, W, 40], '%rankup.close', theme.size.small, theme.faded)
    + ui.tweens({ twname: 'show', time: 0.8, from: { alpha: 0.2 }, properties: { alpha: 1, repeatCount: 0, reverse: true } }),
  ]) + ui.set({ alpha: 0 }) + ui.tweens({ twname: 'show', time: 0.4, from: { alpha: 0 }, fromDelta: { y: 60 }, properties: { alpha: 1, transition: 'easeOutCubic' } }),
])
