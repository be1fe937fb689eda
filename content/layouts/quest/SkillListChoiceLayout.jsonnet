local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The own skill list over the dimmed battle: the title bar with the points and counts, the line that tells why
// nothing can be used, and the rows.
local difficulty(name, x, level) = ui.group(name, [x, 96], [
  ui.image('', [0, 6, 40, 40], 'quest0@difficulty_' + level) + ui.set({ scaleX: 0.72, scaleY: 0.72 }),
  ui.label('num', [44, 0, 60, 52], '0', theme.size.body, theme.text, 'left', bold=true),
]);

ui.layout([
  ui.quad('quad', ui.everywhere, '#404040', 0) + ui.tweens([
    { twname: 'appear', time: 0.5, properties: { alpha: 0.75 } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0 } },
  ]),
  ui.group('upperSprite', [20, 110], [
    ui.panel('', [0, 0, 600, 170]),
    ui.heading('', [20, 8, 200, 48], '%skilllist.title'),
    ui.group('status', [230, 8], [
      ui.label('', [0, 0, 150, 26], '%skilllist.point', theme.size.caption, theme.muted),
      ui.label('skillpoint', [0, 24, 150, 40], '0', theme.size.title, theme.accent, bold=true),
      ui.label('', [150, 0, 100, 26], '%skilllist.correct', theme.size.caption, theme.muted),
      ui.label('correctnum', [150, 24, 100, 40], '0', theme.size.title, theme.text, bold=true),
      ui.label('', [250, 0, 110, 26], '%skilllist.chain', theme.size.caption, theme.muted),
      ui.label('chaincorrectnum', [250, 24, 110, 40], '0', theme.size.title, theme.text, bold=true),
    ]),
    difficulty('easy', 40, 0),
    difficulty('fine', 180, 1),
    difficulty('hard', 320, 2),
    difficulty('loco', 460, 3),
  ]) + ui.tweens([
    { twname: 'appear', time: 0.5, from: { alpha: 0, y: 10 }, properties: { alpha: 1, y: 110, transition: 'easeOutQuart' } },
    { twname: 'disappear', time: 0.3, properties: { alpha: 0, y: 10 } },
  ]),
  ui.group('informationSprite', [20, 292], [
    ui.plate('', [0, 0, 600, 52], 'panel'),
    ui.label('information', [16, 0, 568, 52], '', theme.size.small, theme.accent),
  ]) + ui.tweens([
    { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'notpress', time: 0.04, delta: { x: 8 }, properties: { repeatCount: 6, reverse: true } },
  ]),
  ui.scroller('skillOptionContainer', [30, 356, 580, 676], [ui.include('', [0, 0], '_SkillOption')])
  + ui.set({ layout: { cls: 'VerticalLayout', params: { gap: 12 } } }),
])
