// The cleared mission, and the pages of its guide, which slide in from the right.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local reward = import 'reward.libsonnet';

ui.layout([
  ui.shade('quad', 0.7),
  ui.group('MissionClearSkitAndDialog', [0, 0], [
    ui.group('sprite', [0, 0], [
      ui.dialog('dialogSprite', 600, 640, '%mission.clear.title', [
        ui.medallion('', ui.centered(50, 110, 110, within=600), 'laurel-crown', theme.orange),
        ui.heading('mission', [30, 170, 540, 50], '', theme.size.title, theme.ink),
        reward.slots(600, 236),
        ui.plate('mat2', [30, 420, 540, 130], 'panel'),
        ui.label('info', [50, 430, 500, 34], '%mission.clear.next', theme.size.caption, theme.muted),
        ui.heading('next', [50, 470, 500, 60], '', theme.size.body, theme.text),
        ui.label('touch', [30, 570, 540, 44], '%mission.reward.touch', theme.size.caption, theme.faded),
      ]),
    ]),
  ]),
  ui.group('GuideDialogLayout', [1000, 0], [
    ui.dialog('dialogSprite', 600, 700, '%mission.guide.title', [
      ui.image('image', [60, 60, 480, 360], 'ui0@clear'),
      ui.paragraph('message', [40, 440, 520, 200], '', theme.size.body, theme.ink),
      // As on every guide's page: a touch turns it, and the page says so.
      ui.label('', [40, 648, 520, 40], '%guide.next', theme.size.caption, theme.faded),
    ]),
  ]) + ui.tweens({ twname: 'show', time: 0.5, properties: { x: 0, transition: 'easeOutCubic' } }),
])
