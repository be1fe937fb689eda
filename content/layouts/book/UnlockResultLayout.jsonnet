// The book's figure over a glowing skit, then the step that was unlocked.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local fx = import 'grant.libsonnet';
local tile = import 'unlockTile.libsonnet';

local width = 600, tileTop = 80, modifyTop = tileTop + tile.wideHeight + 24;

ui.layout([
  fx.skit([]),
  ui.group('dialog', [0, 0], [
    ui.shade('', 0.6),
    // What the step grants, above what it changed.
    ui.dialog('inner', width, modifyTop + 196, '%unlock.result.title', [
      ui.group('UnlockListItem', [(width - tile.wideWidth) / 2, tileTop], [tile.wideTile()]),
      ui.group('modify', [0, modifyTop], [
        ui.label('', [40, 0, 520, 32], '%unlock.result.levelCap', theme.size.small, theme.faded),
        ui.heading('before', [40, 36, 220, 48], '', theme.size.title, theme.ink),
        ui.icon('', [268, 40, 60, 40], 'next', theme.faded),
        ui.heading('after', [330, 36, 140, 48], '', theme.size.title, theme.ink, 'right'),
        ui.heading('modifiedNum', [470, 36, 100, 48], '', theme.size.title, theme.green, 'left'),
      ]),
      // For an ability the code moves it up into the room of "modify" and shortens the sheet to match.
      ui.label('touch', [40, modifyTop + 120, 520, 40], '%unlock.result.touch', theme.size.small, theme.faded),
    ]),
  ]),
  fx.fadeQuad,
])
