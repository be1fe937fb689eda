local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local alpha(twname, value) = { twname: twname, time: 0, properties: { alpha: value } };
local watermark = theme.faded + '38';

ui.layout([
  ui.quad('fill', ui.everywhere, theme.ground[1]),
  ui.drawing('', [8, 10, 624, 1046], [
    art.rect(0, 0, 624, 1046, theme.parchment, 14),
    art.dial(312, 522, 150, theme.faded + '70'),
    art.icon('spell-book', 312, 516, 190, watermark),
  ]),
  ui.group('pageGroup', [320, 532]) + ui.tweens([alpha('hide', 0), alpha('show', 1)]),
  ui.group('touchableFieldGroup', [0, 0], ui.quad('touchableField', ui.everywhere, theme.night, 0)),
  ui.plate('mat_lower', [-theme.margin, 1064, ui.everywhere[2], 72], 'bar'),
  ui.label('', [32, 1080, 420, 40], '%comic.hint', theme.size.small, theme.muted, 'left') + ui.untouchable,
  ui.button('btn_skip', [490, 1069, 142, 64], '%comic.skip', sound='SILENT', size=theme.size.body),
])
