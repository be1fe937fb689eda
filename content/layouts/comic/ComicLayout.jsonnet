local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local alpha(twname, value) = { twname: twname, time: 0, properties: { alpha: value } };

ui.layout([
  ui.quad('fill', ui.everywhere, theme.ground[1]),
  ui.drawing('', [8, 10, 624, 1046], [
    art.rect(0, 0, 624, 1046, theme.parchment, 14),
    // Where no page has a gap between its panels.
    art.dial(312, 460, 88, theme.faded + '90'),
    art.icon('spell-book', 312, 454, 110, theme.faded + '50'),
  ]),
  ui.group('pageGroup', [320, 532]) + ui.tweens([alpha('hide', 0), alpha('show', 1)]),
  ui.group('touchableFieldGroup', [0, 0], ui.quad('touchableField', ui.everywhere, theme.night, 0)),
  ui.plate('mat_lower', [-theme.margin, 1056, ui.everywhere[2], 80], 'bar'),
  ui.label('', [32, 1076, 420, 40], '%comic.hint', theme.size.small, theme.muted, 'left') + ui.untouchable,
  // Its face, without the shadow below it, is still larger than the 64 points that a finger needs.
  ui.button('btn_skip', [474, 1061, 158, 70], '%comic.skip', sound='SILENT', size=theme.size.body),
])
