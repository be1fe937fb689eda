local ui = import 'ui.libsonnet';
local art = ui.art;
local theme = ui.theme;

// One row of the skill list: the book, the skill's name and effect line, its point and condition, and its marks.
local width = 580, height = 156;

// Numbers turn red while the skill still lacks them.
local number(name, box, size, align='right') = ui.label(name, box, '0', size, theme.ink, align, bold=true) + ui.set({ dynamic: true }) + ui.tweens([
  { twname: 'red', time: 0, properties: { rgb: theme.rgb(theme.ruby[1]) } },
  { twname: 'white', time: 0, properties: { rgb: theme.rgb(theme.ink) } },
]);

local mark(name, x, icon, color) = ui.image(name, [x, 6], art.picture(40, 40, [
  art.circle(20, 20, 19, color) + art.stroke('#fff8e6', 2),
  art.icon(icon, 20, 20, 26, '#fff8e6'),
])) + ui.tweens([
  { twname: 'pos0', time: 0, properties: { x: 0 } },
  { twname: 'pos1', time: 0, properties: { x: if name == '0' then 0 else 44 } },
]);

ui.layout([
  ui.pressable('skillOption', [0, 0, width, height], skin='card', sound='PUSH', children=[
    ui.image('mat', [0, 0, width, height], 'ui0@glow', theme.brass) + ui.set({ alpha: 0 }),
    ui.slot('icon', [14, 20, 112, 112]),
    ui.group('Category', [140, 12], [
      ui.image('mat', [0, 0], art.picture(132, 34, art.rect(0, 0, 132, 34, '#ffffff', 17))),
      ui.label('text', [0, 0, 132, 34], '', theme.size.caption, theme.text, bold=true) + ui.outlined(),
    ]),
    ui.group('Requirements', [140, 54], [
      ui.image('mat_correctnum', [0, 2], art.picture(30, 30, [art.circle(15, 15, 14, theme.green), art.icon('check-mark', 15, 15, 20, '#ffffff')])),
      ui.image('mat_chaincorrectnum', [0, 2], art.picture(30, 30, [art.circle(15, 15, 14, theme.orange), art.icon('flame', 15, 15, 20, '#ffffff')])),
      // Against its mark, so that the count does not read as the start of the skill's name.
      number('point', [32, 0, 44, 34], theme.size.body, 'left'),
    ]),
    ui.label('skillName', [220, 52, 250, 40], '', theme.size.body, theme.ink, 'left', bold=true),
    ui.group('conditionSprite', [140, 96], [
      ui.label('skillInfoText', [0, 0, 420, 40], '', theme.size.caption, theme.faded, 'left'),
      ui.image('statusEffectImage0', [0, 4], 'statusEffect0@image0') + ui.set({ scaleX: 0.8, scaleY: 0.8 }),
    ]),
    ui.group('pointGroup', [470, 40], [
      ui.label('', [0, 0, 96, 24], '%skilllist.point', theme.size.caption, theme.faded, 'right'),
      number('skillpoint', [0, 20, 96, 40], theme.size.title),
    ]),
    ui.group('skillPowerSprite', [0, 0], []),
  ]),
  // Beside the category, clear of the skill points.
  ui.group('mismatch', [330, 8], [mark('0', 0, 'upgrade', theme.orange), mark('1', 44, 'cross-mark', theme.purple)]),
  ui.quad('filterImage', [0, 0, width, height], theme.night, 0.45),
])
