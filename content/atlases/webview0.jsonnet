// The bar over a web page.
local art = import 'art.libsonnet';
local theme = art.theme;

{ regions: { frame: art.picture(24, 72, [art.rect(0, 0, 24, 72, theme.panel), art.rect(0, 70, 24, 2, theme.brass)]) } }
