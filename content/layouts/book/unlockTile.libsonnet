// One unlock step of a book: what it grants, what it costs and whether it can be unlocked. The list and the
// confirmation show it as a tall tile of the three-column list, with the state label along the bottom and a locked
// step's condition under it on the same grey. The result shows only what the step grants, so it has a wide tile whose
// description takes the room that the costs and the label would have. A genre badge that finds no room after the name
// goes to the line under it, and the description moves down by a line: the narrow tile keeps that line for it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local costs(width, height, stateTop) =
  local inner = width - 20;
  [
    ui.group('ppSprite', [12, stateTop - 72], [
      ui.image('', [0, 2, 30, 30], 'common0@pp'),
      ui.label('ulp', [38, 0, inner - 40, 34], '0', theme.size.body, theme.ink, 'left', bold=true),
    ]),
    ui.group('moneySprite', [12, stateTop - 38], [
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
  ];

// Wide enough for the longest genre's name at its size.
local genre(at) = ui.group('genreSprite', at, [
  ui.image('mat', [0, 0, 116, 28], ui.skin('round')),
  ui.heading('text', [6, 0, 104, 28], '', theme.size.caption, '#ffffff') + ui.outlined(),
]);

local veil(width, height) =
  ui.image('filterImage', [0, 0, width, height], ui.skin('card'), theme.night) + ui.set({ alpha: 0.45 });

{
  width: 178,
  height: 374,
  wideWidth: 520,
  wideHeight: 176,

  // The tile of the list and of the confirmation.
  tile():
    local width = $.width, height = $.height, inner = width - 20;
    ui.pressable('button', [0, 0, width, height], skin='card', sound='PUSH', children=[
      ui.icon('icon', [10, 10, 44, 44], 'rune-stone', theme.violet),
      ui.tag('abilitySprite', [60, 17, 108, 30], '%ability.word', theme.violet),
      ui.heading('name', [10, 58, inner, 32], '', theme.size.body, theme.ink, 'left'),
      genre([10, 60]),
      ui.paragraph('info', [10, 94, inner, 114], '', theme.size.caption, theme.faded, 'left', 'top'),
      veil(width, height),
    ] + costs(width, height, 284)),

  // The tile of the result: the costs and the label are there, as the entry needs them, and stay hidden.
  wideTile():
    local width = $.wideWidth, height = $.wideHeight, inner = width - 32;
    ui.pressable('button', [0, 0, width, height], skin='card', sound='PUSH', children=[
      ui.icon('icon', [16, 16, 64, 64], 'rune-stone', theme.violet),
      ui.tag('abilitySprite', [96, 16, 108, 30], '%ability.word', theme.violet),
      ui.heading('name', [96, 48, width - 112, 40], '', theme.size.title, theme.ink, 'left'),
      genre([96, 54]),
      ui.paragraph('info', [16, 96, inner, height - 108], '', theme.size.body, theme.faded, 'left', 'top'),
      veil(width, height),
    ] + [part + ui.hidden for part in costs(width, height, height - 90)]),
}
