local social = import 'social.libsonnet';
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

local menus = ui.grid([24, 120, 592, 88], columns=3, gap=12);
// Clear of the shop balloon over the lower bar, also one of two lines.
local panel = [24, 644, 592, 290];

ui.layout([
  ui.background(),
  social.board([0, 300, 640, 680]),
  social.menuButton('btn_applying', menus[0], 'paper-plane', '%friend.menu.applying', badge=true),
  social.menuButton('btn_pending', menus[1], 'shaking-hands', '%friend.menu.pending', badge=true),
  social.menuButton('btn_friendsearch', menus[2], 'magnifying-glass', '%friend.menu.search'),
  ui.panel('', [24, 220, 592, 70], [
    ui.label('', [20, 0, 150, 66], '%friend.count.friends', theme.size.small, theme.muted, 'left'),
    ui.heading('friendnum', [170, 0, 100, 66], '0', theme.size.title, theme.accent, 'left'),
    ui.label('', [300, 0, 170, 66], '%friend.count.unplaced', theme.size.small, theme.muted, 'left'),
    ui.heading('unplaced', [470, 0, 100, 66], '0', theme.size.title, theme.accent, 'left'),
  ], 'well'),
  // In the board's top corner, which the resting board leaves free, and clear of the friend's panel below.
  ui.iconButton('btn_change', [540, 304, 76, 76], 'expand'),
  ui.group('infoSprite', [panel[0], panel[1]], [
    ui.plate('', [0, 0, panel[2], panel[3]], 'panel') + ui.touchable,
    ui.plate('', [20, 20, 124, 124], 'well'),
    ui.slot('friendicon', [22, 22, 120, 120]),
    ui.heading('friendname', [160, 16, 412, 40], '-', theme.size.title, theme.text, 'left'),
    ui.heading('ability', [160, 60, 412, 32], '-', theme.size.body, theme.accent, 'left'),
    ui.paragraph('abilityinfo', [160, 94, 412, 56], '-', theme.size.caption, theme.muted, 'left'),
    social.stat('friendLevel', [20, 152, 130], '%friend.info.level', theme.accent),
    social.stat('playnum', [160, 152, 130], '%friend.info.plays'),
    social.stat('lastplayTime', [300, 152, 270], '%friend.info.lastplay'),
    social.ranks(20, 222, 380),
    ui.button('btn_profile', [410, 212, 162, 68], '%friend.info.profile', 'primary'),
    ui.button('btn_friendbord_check', [410, 212, 162, 68], '%friend.info.board') + ui.hidden,
  ]) + ui.fades(),
])
