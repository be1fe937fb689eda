// The profile dialogs: what every kind shows, with the elements of its own kind below.
local social = import 'social.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 600;

{
  width: width,
  // `height` of the sheet and `children` of the kind, which start at y 470.
  dialog(height, children): ui.layout([
    ui.shade('quad'),
    ui.dialog('dialogSprite', width, height, '%profile.title', [
      ui.plate('', [32, 64, 132, 132], 'inset'),
      ui.slot('icon', [38, 70, 120, 120]),
      ui.heading('player_name', [184, 66, 330, 44], '', theme.size.title, theme.ink, 'left'),
      ui.image('gender', [522, 66], 'dialog0@gender0'),
      ui.label('', [184, 112, 120, 30], '%profile.id', theme.size.caption, theme.faded, 'left'),
      ui.heading('my_friend_id_text', [300, 112, 250, 30], '', theme.size.small, theme.ink, 'left'),
      ui.label('', [184, 146, 120, 30], '%profile.guild', theme.size.caption, theme.faded, 'left'),
      ui.heading('union', [300, 146, 250, 30], '-', theme.size.small, theme.ink, 'left'),
      ui.plate('', [32, 210, width - 64, 96], 'inset'),
      ui.paragraph('comment', [48, 214, width - 96, 88], '', theme.size.small, theme.ink, 'left'),
      social.ranks(40, 322, width - 80, theme.ink),
      ui.label('', [40, 376, 180, 30], '%profile.genre', theme.size.caption, theme.faded, 'left'),
      ui.heading('genle', [40, 404, 300, 40], '-', theme.size.body, theme.ink, 'left'),
      ui.label('', [360, 376, 200, 30], '%profile.rating', theme.size.caption, theme.faded, 'left'),
      ui.heading('quizRate', [360, 404, 200, 40], '-', theme.size.body, theme.ink, 'left'),
      ui.divider(100, 458, width - 200),
      children,
    ]) + { children+: [ui.closeButton('btn_close', width - 20, 20)] },
  ]),
  // The level of a friend's bond, as the friend board counts it.
  bond(x, y): [
    ui.icon('bondsLv', [x, y, 40, 40], 'shaking-hands', theme.faded),
    ui.heading('friendLevel', [x + 48, y, 80, 40], '-', theme.size.body, theme.ink, 'left'),
  ],
  stat(name, box, caption): [
    ui.label('', [box[0], box[1], box[2], 28], caption, theme.size.caption, theme.faded, 'left'),
    ui.heading(name, [box[0], box[1] + 28, box[2], 36], '-', theme.size.small, theme.ink, 'left'),
  ],
  talk: ui.button('btn_talk', [0, 0, 64, 64], '') + ui.hidden,
}
