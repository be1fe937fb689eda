// What the friend and guild screens share: the board's window, badged menu buttons, the info panel of a slot and the
// four job ranks.
local ui = import 'ui.libsonnet';
local art = ui.art, theme = ui.theme;

{
  // The window over the board and its layers; the code turns and fills them.
  // An empty layer would count as a point at the origin, so the guild's board, which has no markers, leaves it out.
  // The board zooms about the window's pivot, so that is the window's middle: the board stays where the player looks.
  board(box, markers=true): ui.element('sorv.display.ScalableScrollContainer', 'scalableScrollContainer', {
                              x: box[0] + box[2] / 2,
                              y: box[1] + box[3] / 2,
                              width: box[2],
                              height: box[3],
                              pivotX: box[2] / 2,
                              pivotY: box[3] / 2,
                            })
              + ui.holding([
                ui.group('base_container', [0, 0], [
                  ui.group('grid_container', [0, 0]),
                  ui.group('icon_container', [0, 0]),
                  if markers then ui.group('over_container', [0, 0]),
                ]),
              ]),

  // A menu button with an icon, a caption and, with `badge`, the count "notice"/"num_text" at its corner.
  menuButton(name, box, icon, caption, badge=false): ui.pressable(name, box, skin='panel', children=[
    ui.icon('icon', [14, (box[3] - 5) / 2 - 24, 48, 48], icon),
    ui.heading('text', [68, 0, box[2] - 80, box[3] - 5], caption, theme.size.small),
    if badge then ui.group('notice', [box[2] - 26, -10], [
      ui.drawing('', [0, 0, 40, 40], art.circle(20, 20, 18, theme.ruby) + art.stroke(theme.night, 3)),
      ui.heading('num_text', [0, 0, 40, 38], '0', theme.size.caption, '#ffffff'),
    ]),
  ]),

  // A caption over a value named `name`.
  stat(name, box, caption, color=theme.text): [
    ui.label('', [box[0], box[1], box[2], 26], caption, theme.size.caption, theme.muted),
    ui.heading(name, [box[0], box[1] + 26, box[2], 34], '-', theme.size.body, color),
  ],

  // The four jobs' marks with their ranks "rankLevel0" to "rankLevel3".
  ranks(x, y, width, color=theme.text): [
    local cell = width / 4;
    [
      ui.medallion('', [x + cell * j, y, 36, 36], theme.jobs[j].icon, theme.jobs[j].color),
      ui.heading('rankLevel' + j, [x + cell * j + 40, y, cell - 44, 36], '-', theme.size.small, color, 'left'),
    ]
    for j in std.range(0, 3)
  ],
}
