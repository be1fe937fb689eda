// The ring that fills under a finger that rests on a book, and flashes when the book opens.
local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

local side = 120;
local ring(color, width) = art.picture(side, side, art.circle(side / 2, side / 2, side / 2 - width / 2) { stroke: color, 'stroke-width': width });
local gauge(name, color, width) = ui.element('sorv.display.CircleGauge', name, {}, [ui.texture(ring(color, width))]);

ui.layout([
  ui.group('gaugeSprite', [0, 0], [
    ui.image('', [-side / 2, -side / 2], ring(theme.night + 'a0', 14)),
    gauge('gauge', theme.gold, 14) + ui.set({ x: -side / 2, y: -side / 2 }),
  ]) + ui.tweens([
    { twname: 'start', time: 0.3, from: { scaleX: 0, scaleY: 0 }, properties: { scaleX: 1, scaleY: 1, transition: 'easeOutBack' } },
    { twname: 'finish', time: 0.15, properties: { scaleX: 0, scaleY: 0 } },
  ]),
  gauge('glow', theme.accent, 20) + ui.additive + ui.set({ x: -side / 2, y: -side / 2, alpha: 0 })
  + ui.pivot(side / 2, side / 2) + ui.tweens([
    { twname: 'finish', time: 0.3, from: { scaleX: 0, scaleY: 0, alpha: 1 }, properties: { scaleX: 1.5, scaleY: 1.5 } },
    { twname: 'finish', time: 0.2, properties: { alpha: 0, delay: 0.1 } },
  ]),
])
