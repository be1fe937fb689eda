local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = import 'art.libsonnet';

// The frame round the screen while the own player's hit points are low, tinted red by code. It stays within the
// screen's outermost few points, which the battle screen keeps free of every name, gauge and text, so that it warns
// without hiding anything: a rim that fades inwards, with rounded inner corners. The widget stretches it over the part
// of the canvas and its margins that the screen shows. Its picture is one corner's worth on each side, stretched
// between: a full-screen picture would hold 12 MiB.
local reach = 9;
local innerRadius = 14;
local corner = reach + innerRadius + 5;
local middle = 8;
local side = 2 * corner + middle;

// The square less a rounded hole `inset` points from its edges, whose curve keeps one centre whatever the inset.
local band(inset, opacity) =
  local r = innerRadius + reach - inset, far = side - inset;
  art.path(std.join('', [
    'M0 0H%gV%gH0Z' % [side, side],
    'M%g %gH%gA%g %g 0 0 1 %g %g' % [inset + r, inset, far - r, r, r, far, inset + r],
    'V%gA%g %g 0 0 1 %g %g' % [far - r, r, r, far - r, far],
    'H%gA%g %g 0 0 1 %g %g' % [inset + r, r, r, inset, far - r],
    'V%gA%g %g 0 0 1 %g %gZ' % [inset + r, r, r, inset + r, inset],
  ]), theme.ruby[0]) { 'fill-rule': 'evenodd', opacity: opacity };

ui.layout([
  ui.image('frame', [-theme.margin, 0, theme.width + 2 * theme.margin, theme.height], {
    cls: 'NineSlice',
    textureName: art.picture(side, side, [band(reach, 0.2), band(reach - 2, 0.45), band(reach - 4, 0.8)]),
    scaleRatio: [corner / side, corner / side, middle / side, middle / side],
  }) + ui.set({ alpha: 0 }) + ui.tweens([
    { twname: 'appear', time: 1, from: { alpha: 0 }, properties: { alpha: 0.75, repeatCount: 0, reverse: true } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
  ]),
])
