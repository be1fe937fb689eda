// One unlock step of a book: what it grants, what it costs and whether it can be unlocked.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

local width = 560, height = 180;

ui.layout([
  ui.pressable('button', [0, 0, width, height], skin='card', sound='PUSH', children=[
    ui.icon('icon', [14, 14, 48, 48], 'rune-stone', theme.violet),
    ui.tag('abilitySprite', [70, 16, 110, 32], '%ability.word', theme.violet),
    ui.heading('name', [70, 48, 300, 40], '', theme.size.body, theme.ink, 'left'),
    ui.group('genreSprite', [300, 52], [
      ui.image('mat', [0, 0, 120, 32], ui.skin('round')),
      ui.heading('text', [6, 0, 108, 32], '', theme.size.caption, '#ffffff') + ui.outlined(),
    ]),
    ui.paragraph('info', [70, 88, 300, 44], '', theme.size.caption, theme.faded, 'left', 'top'),
    ui.image('filterImage', [0, 0, width, height], ui.skin('card'), theme.night) + ui.set({ alpha: 0.45 }),
    ui.group('ppSprite', [384, 14], [
      ui.image('', [0, 6], 'common0@pp'),
      ui.label('ulp', [36, 0, 130, 44], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('moneySprite', [384, 56], [
      ui.image('', [0, 6, 30, 30], 'common0@many'),
      ui.label('money', [36, 0, 130, 44], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('stateSprite', [0, 134], [
      ui.image('mat', [7, 0, 110, 40], ui.skin('round')),
      ui.image('mat_condition', [7, 0, 546, 40], ui.skin('round'), '#6c7680'),
      ui.image('icon', [14, 6], 'status0@ico_releaseState0'),
      ui.heading('text', [44, 0, 79, 40], '', theme.size.caption, '#ffffff') + ui.outlined(),
      ui.label('condition', [130, 0, 420, 40], '', theme.size.caption, '#ffffff', 'left') + ui.outlined(),
    ]),
  ]),
])
