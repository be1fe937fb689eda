// Making a room, or changing one: who may find it, and the play style that it asks for.
local ui = import 'ui.libsonnet';
local rooms = import 'rooms.libsonnet';
local theme = ui.theme;

local kinds = ui.grid([24, 240, 592, 96], columns=3);
local styles = ui.grid([24, 470, 592, 236], columns=3, rows=2);
local choice(name, box, text, icon) = ui.pressable(name, box, children=[
  rooms.chosen([0, 0, box[2], box[3]], 'activate', 'deactivate'),
  ui.icon('', [14, (box[3] - 5) / 2 - 20, 40, 40], icon),
  ui.heading('text', [58, 0, box[2] - 70, box[3] - 5], text, theme.size.body),
]);
local style(i, box) = ui.pressable('btn_playStyle' + i, box, children=[
  rooms.chosen([0, 0, box[2], box[3]], 'activate', 'deactivate'),
  ui.image('', [(box[2] - 150) / 2, (box[3] - 64) / 2 - 2], 'matching0@playstyle' + i) + ui.untouchable,
]);

ui.layout([
  ui.group('page', [0, 0], [
    ui.iconButton('btn_back', [16, 16, 80, 76], 'back', sound='CANCEL'),
    ui.heading('', [24, 120, 592, 56], '%matching.create.title'),
    ui.label('', [24, 188, 592, 40], '%matching.create.kind', theme.size.small, theme.muted, 'left'),
    choice('btn_yes', kinds[0], '%matching.create.public', 'three-friends'),
    choice('btn_no', kinds[1], '%matching.create.private', 'padlock'),
    choice('btn_rental', kinds[2], '%matching.create.rental', 'bookmark'),
    ui.label('', [24, 418, 592, 40], '%matching.create.style', theme.size.small, theme.muted, 'left'),
    [style(i, styles[i]) for i in std.range(0, 5)],
    ui.button('btn_make', ui.centered(760, 400, 104), '%matching.create.make', 'primary'),
    ui.button('btn_ok', ui.centered(760, 400, 104), '%matching.create.change', 'primary') + ui.hidden,
  ]) + rooms.pageTweens,
])
