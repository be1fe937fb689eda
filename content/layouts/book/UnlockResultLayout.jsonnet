// The book's figure over a glowing skit, then the step that was unlocked.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local fx = import 'grant.libsonnet';

ui.layout([
  fx.skit([]),
  ui.group('dialog', [0, 0], [
    ui.shade('', 0.6),
    // The step's tile, as in the list, above what it changed.
    ui.dialog('inner', 600, 680, '%unlock.result.title', [
      ui.include('UnlockListItem', [(600 - 178) / 2, 80], '_UnlockListItem'),
      ui.group('modify', [0, 440], [
        ui.label('', [40, 0, 520, 32], '%unlock.result.levelCap', theme.size.small, theme.faded),
        ui.heading('before', [40, 36, 220, 48], '', theme.size.title, theme.ink),
        ui.icon('', [268, 40, 60, 40], 'next', theme.faded),
        ui.heading('after', [330, 36, 140, 48], '', theme.size.title, theme.ink, 'right'),
        ui.heading('modifiedNum', [470, 36, 100, 48], '', theme.size.title, theme.green, 'left'),
      ]),
      ui.label('', [40, 600, 520, 40], '%unlock.result.touch', theme.size.small, theme.faded),
    ]),
  ]),
  fx.fadeQuad,
])
