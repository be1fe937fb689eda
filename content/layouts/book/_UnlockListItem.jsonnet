// One unlock step of a book, as a tile of the three-column list: what it grants, what it costs and whether it can be
// unlocked. The state label runs along the bottom; a locked step's condition sits under it on the same grey.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

local width = 178, height = 342;
local inner = width - 20;
local stateTop = 252;

ui.layout([
  ui.pressable('button', [0, 0, width, height], skin='card', sound='PUSH', children=[
    ui.icon('icon', [10, 10, 44, 44], 'rune-stone', theme.violet),
    ui.tag('abilitySprite', [60, 17, 108, 30], '%ability.word', theme.violet),
    ui.heading('name', [10, 58, inner, 32], '', theme.size.body, theme.ink, 'left'),
    ui.group('genreSprite', [10, 60], [
      ui.image('mat', [0, 0, 72, 28], ui.skin('round')),
      ui.heading('text', [4, 0, 64, 28], '', theme.size.caption, '#ffffff') + ui.outlined(),
    ]),
    ui.paragraph('info', [10, 94, inner, 82], '', theme.size.caption, theme.faded, 'left', 'top'),
    ui.image('filterImage', [0, 0, width, height], ui.skin('card'), theme.night) + ui.set({ alpha: 0.45 }),
    ui.group('ppSprite', [12, 180], [
      ui.image('', [0, 2, 30, 30], 'common0@pp'),
      ui.label('ulp', [38, 0, inner - 40, 34], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('moneySprite', [12, 214], [
      ui.image('', [0, 2, 30, 30], 'common0@many'),
      ui.label('money', [38, 0, inner - 40, 34], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('stateSprite', [0, stateTop], [
      ui.image('mat_condition', [6, 0, width - 12, height - stateTop - 6], ui.skin('round'), '#6c7680'),
      ui.image('mat', [6, 0, 110, 36], ui.skin('round')),
      ui.image('icon', [12, 5, 26, 26], 'status0@ico_releaseState0'),
      ui.heading('text', [38, 0, 79, 36], '', theme.size.caption, '#ffffff') + ui.outlined(),
      ui.paragraph('condition', [12, 36, width - 24, 44], '', theme.size.caption, '#ffffff', 'left') + ui.outlined(),
    ]),
  ]),
])
