// A row of the shop's list: the still banner, the mark of the chosen row, the tickets held and the period's end.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

ui.layout([
  ui.row('btn', [0, 0, 560, 196], [
    // The mark of the chosen row stands beside its banner, as a choice's mark does, and not on the period's line,
    // where a lasting shelf's row would hold it alone like the bullet of a missing text.
    ui.image('select', [12, 54], 'gacha0@pochi1'),
    ui.image('banner', [44, 10, 506, 112], 'ui0@clear'),
    ui.label('limit', [16, 138, 350, 52], '', theme.size.small, theme.muted, 'left'),
    // The ticket, its label and its count on one line, level with the period's end.
    ui.group('gachaTicketNum', [370, 142], [
      ui.image('', [0, 0, 44, 44], 'gacha0@gachaTicket'),
      ui.label('caption', [50, 0, 96, 44], '', theme.size.small, theme.text, 'left', bold=true) + ui.outlined(),
      ui.label('num', [146, 0, 40, 44], '0', theme.size.small, theme.accent, 'right', bold=true),
    ]),
  ]),
])
