local social = import '../friend/social.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

// Clear of the shop balloon over the lower bar, also one of two lines.
local panel = [24, 644, 592, 290];
local choices = ui.grid([60, 660, 520, 216], columns=1, rows=2, gap=24);

ui.layout([
  ui.background(),
  ui.group('', [0, 120], [
    ui.medallion('', ui.centered(0, 96, 96), 'castle', theme.violet),
    ui.heading('', ui.centered(100, 560, 44), '%guild.hall.title', theme.size.title, theme.accent),
  ]),
  social.board([0, 270, 640, 700], markers=false),
  ui.button('btn_create', choices[0], '%guild.hall.create', 'primary', icon='crown'),
  ui.button('btn_guildsearch', choices[1], '%guild.hall.search', icon='search'),
  // Beside the hall's sign, where the member panel, which stays up once a slot was tapped, never covers them.
  ui.button('btn_dropout', [24, 132, 200, 76], '%guild.hall.dropout', 'danger', size=theme.size.small),
  ui.iconButton('btn_change', [540, 132, 76, 76], 'expand'),
  ui.group('infoSprite', [panel[0], panel[1]], [
    ui.plate('', [0, 0, panel[2], panel[3]], 'panel') + ui.touchable,
    ui.plate('', [20, 20, 124, 124], 'well'),
    ui.slot('friendicon', [22, 22, 120, 120]),
    ui.image('classicon', [100, 100, 48, 48], 'guildMember0@classicon0'),
    ui.heading('friendname', [160, 16, 412, 40], '-', theme.size.title, theme.text, 'left'),
    ui.heading('ability', [160, 60, 412, 32], '-', theme.size.body, theme.accent, 'left'),
    ui.paragraph('abilityinfo', [160, 94, 412, 56], '-', theme.size.caption, theme.muted, 'left'),
    social.stat('friendLevel', [20, 152, 130], '%friend.info.level', theme.accent),
    social.stat('playnum', [160, 152, 130], '%friend.info.plays'),
    social.stat('lastplayTime', [300, 152, 270], '%friend.info.lastplay'),
    social.ranks(20, 222, 380),
    ui.button('btn_guildmember_kick', [410, 212, 162, 68], '%guild.board.kickButton', 'danger', size=theme.size.small),
  ]) + ui.fades(),
])
