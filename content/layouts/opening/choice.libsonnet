// A card that is one of several to choose from. The code plays "on" for the chosen one and "off" for the others.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local lit(on, off) = ui.tweens([
  { twname: 'on', time: 0.25, properties: on { transition: 'easeOutBack' } },
  { twname: 'off', time: 0.12, properties: off },
]);

function(name, box, icon, color, caption)
  local width = box[2], height = box[3], disc = 164;
  ui.pressable(name, box, skin='panel', sound='PUSH', children=[
    ui.group('', [0, 0], [
      ui.plate('', [-6, -6, width + 12, height + 12], 'selected'),
      ui.plate('', [-3, -3, width + 6, height + 6], 'selected'),
      ui.glow('', [6, 0, width - 12, width - 12], color),
    ]) + ui.untouchable + ui.set({ alpha: 0 }) + lit({ alpha: 1 }, { alpha: 0 }),
    ui.medallion('', ui.centered(24, disc, disc, width), icon, color)
    + ui.pivot(disc / 2, disc / 2) + lit({ scaleX: 1.08, scaleY: 1.08 }, { scaleX: 1, scaleY: 1 }),
    ui.heading('text', [8, height - 56, width - 16, 44], caption, theme.size.button),
  ])
