// The detail of an owned book: its figure, its status, its skill, abilities and story, and its unlock points.
local ui = import 'ui.libsonnet';
local theme = ui.theme;
local art = ui.art;

local fadeTweens = ui.tweens([
  { twname: 'appear', time: 0.2, properties: { alpha: 1 } },
  { twname: 'disappear', time: 0.2, properties: { alpha: 0 } },
]);
local slide(from) = { time: 0.5, from: { x: from }, properties: { x: 320, transition: 'easeOut' } };
local figure(name, box, mark) = [
  ui.image('', [box[0], box[1] + (box[3] - 32) / 2], 'common0@' + mark),
  ui.label(name, [box[0] + 38, box[1], box[2] - 38, box[3]], '0', theme.size.body, align='left', bold=true),
];
local tabButton(name, box, text) = ui.pressable(name, box, skin='tab', sound='PUSH', children=[
  ui.plate('on', [0, 0, box[2], box[3]], 'tabOn') + ui.set({ alpha: 0 }),
  ui.heading('text', ui.inset([0, 0, box[2], box[3]], 10, 0), text, theme.size.body),
]) + ui.tweens([
  { twname: 'activate', time: 0.1, properties: { alpha: 1 } },
  { twname: 'deactivate', time: 0.1, properties: { alpha: 0.7 } },
]);
local material(index) = ui.group('requestMaterial' + index, [112 + index * 96, 4], [
  // The code tints the frames pale for a socket that the exchange leaves unused: as a ring over a faint fill they stay
  // a socket of the night's shelf, where a whole plate in that tint would stand out as a blank grey box.
  ui.image('mat_goods0', [0, 0, 88, 88], ui.skin('outline')),
  ui.image('mat_goods1', [3, 3, 82, 82], ui.skin('round')) + ui.set({ alpha: 0.15 }),
  ui.image('mat_goods2', [0, 60, 88, 4], 'ui0@clear'),
  ui.image('mat_goods3', [0, 64, 88, 4], 'ui0@clear'),
  // A socket that this exchange leaves unused: a plain dimple, nothing that asks to be tapped.
  ui.image('empty', [32, 26, 24, 24], art.picture(24, 24, art.circle(12, 12, 10, theme.rim + '50'))),
  ui.pressable('button', [12, 0, 64, 64], skin='clear', sound='SILENT', children=[
    ui.group('item', [0, 0], [
      ui.image('mat', [0, 0, 64, 64], 'material0@mat0'),
      ui.image('item', [0, 0, 64, 64], 'material0@item1'),
      ui.label('num', [0, 40, 64, 24], '') + ui.hidden,
    ]),
  ]),
  ui.label('number', [0, 62, 40, 26], '0', theme.size.caption, align='right', bold=true) + ui.outlined(),
  ui.label('denom', [48, 62, 40, 26], '0', theme.size.caption, align='left', bold=true) + ui.outlined(),
]);

ui.layout([
  ui.background(),
  ui.quad('quad', ui.everywhere, '#ffffff', 0.3),
  ui.quad('swipearea', [0, 250, 640, 430], '#000000', 0) + ui.touchable,
  ui.element('sorv.display.SkeletonModel', 'character', { x: 320, y: 480 }) + ui.tweens([
    { twname: 'loop', time: 1.5, delta: { y: -10 }, properties: { transition: 'easeInOutSine', repeatCount: 0, reverse: true } },
    { twname: 'appear0', std: 'FADEIN_ALPHA' } + slide(-200),
    { twname: 'appear1', std: 'FADEIN_ALPHA' } + slide(840),
  ]),

  ui.group('upperSprite', [0, 0], [
    ui.panel('', [16, 16, 608, 208]),
    [ui.image('classicon' + i, [32 + i * 40, 30], 'status0@classicon0') for i in std.range(0, 3)],
    ui.image('rare', [90, 34], 'status0@rare0'),
    ui.heading('name', [90, 62, 420, 44], '', theme.size.title, align='left'),
    ui.label('', [32, 118, 40, 32], 'Lv', theme.size.small, theme.accent, 'left', bold=true),
    ui.label('level', [70, 114, 60, 40], '1', theme.size.title, theme.accent, 'left', bold=true),
    ui.label('', [128, 118, 20, 32], '/', theme.size.small, theme.muted),
    ui.label('maxLevel', [150, 118, 60, 32], '1', theme.size.small, theme.muted, 'left'),
    ui.label('', [224, 118, 90, 32], '%status.next', theme.size.caption, theme.muted, 'right'),
    ui.label('nextExp', [318, 118, 90, 32], '0', theme.size.small, theme.text, 'left'),
    ui.gauge('expGauge', [414, 126, 190, 18], theme.blue),
    figure('hp', [32, 164, 140, 44], 'hp'),
    figure('str', [176, 164, 140, 44], 'atk'),
    figure('def', [320, 164, 140, 44], 'def'),
    figure('mnd', [464, 164, 140, 44], 'mnd'),
    ui.toggle('btn_toggle_lock', [536, 24, 76, 76], 'padlock'),
  ]) + fadeTweens,

  ui.group('arrowLeftSprite', [0, 400], [
    ui.iconButton('btn_arrowLeft', [4, 0, 72, 120], 'back') + ui.sways('loop', 0.6, { x: 10 }),
  ]) + fadeTweens,
  ui.group('arrowRightSprite', [0, 400], [
    ui.iconButton('btn_arrowRight', [564, 0, 72, 120], 'next') + ui.sways('loop', 0.6, { x: 554 }),
  ]) + fadeTweens,

  ui.group('lowerSprite', [0, 0], [
    ui.group('skillSprite', [16, 690], [
      tabButton('tab_skill', [0, 0, 196, 72], '%status.tab.skill'),
      tabButton('tab_ability', [206, 0, 196, 72], '%status.tab.ability'),
      tabButton('tab_info', [412, 0, 196, 72], '%status.tab.info'),
      ui.panel('', [0, 78, 608, 176], skin='well'),
      ui.group('skillTab', [0, 78], [
        ui.heading('skillname', [20, 8, 568, 40], '', theme.size.body, theme.accent, 'left'),
        ui.paragraph('skillinfo', [20, 48, 568, 86], '', theme.size.small, align='left', valign='top'),
        ui.label('skillcondition', [20, 136, 568, 32], '', theme.size.caption, theme.muted, 'left'),
      ]),
      ui.group('abilityTab', [0, 78], [
        // Inset as the skill's and the story's texts are: two rows of 280 and their gap.
        ui.scroller('list', [20, 10, 568, 156]),
        ui.label('abilityInfo', [20, 60, 568, 56], '%ability.nothave', theme.size.body, theme.muted),
      ]) + ui.hidden,
      ui.group('archiveTab', [0, 78], [
        ui.scroller('scrollContainer', [20, 10, 568, 156], [
          ui.paragraph('info', [0, 0, 560, 156], '', theme.size.small, align='left', valign='top'),
        ]),
      ]) + ui.hidden,
    ]),
    ui.group('ulpSprite', [16, 952], [
      ui.panel('', [0, 0, 608, 96], skin='well'),
      ui.group('goodsSprite', [0, 0], [
        ui.pressable('btn_use', [4, 4, 100, 88], skin='primary', children=[
          ui.glow('light', [-10, -14, 120, 110], theme.accent, 0) + ui.untouchable + ui.tweens([
            { twname: 'active', time: 0.8, from: { alpha: 0.2 }, properties: { alpha: 0.9, repeatCount: 0, reverse: true } },
            { twname: 'inactive', time: 0, properties: { alpha: 0 } },
          ]),
          ui.label('', [0, 4, 100, 30], '%status.exchange', theme.size.caption, theme.ink, bold=true),
          ui.heading('getpoint', [0, 34, 100, 44], '0', theme.size.title, theme.ink),
          ui.notice('notice', 92, 8),
        ]),
        [material(i) for i in std.range(0, 2)],
      ]),
      ui.pressable('btn_unlocklist', [404, 4, 200, 88], skin='secondary', children=[
        ui.label('', [12, 6, 176, 30], '%status.unlocklist', theme.size.caption, theme.muted),
        ui.heading('ulp', [12, 36, 176, 44], '0', theme.size.title, theme.accent),
        ui.group('noticeSprite', [170, -12], [
          // A count on a plain disc: the notice's own "!" would stand under the number.
          ui.drawing('', [0, 0, 44, 44], art.circle(22, 22, 20, theme.ruby) { stroke: '#fff3d0', 'stroke-width': 2 }),
          ui.label('num', [0, 0, 44, 44], '0', theme.size.caption, '#ffffff', bold=true),
        ]),
      ]),
    ]),
    ui.button('btn_voice', [344, 1056, 136, 72], '%status.voice', icon='quill-ink', size=theme.size.body),
    ui.button('btn_zoom', [488, 1056, 136, 72], '%status.zoom', icon='search', size=theme.size.body),
  ]) + fadeTweens,
  // Outside the lower half, which a zoom hides: while zoomed it zooms out.
  ui.iconButton('btn_back', [16, 1056, 96, 72], 'back', sound='CANCEL'),
]) + {
  layout+: ui.tweens([
    { twname: 'appear', time: 0.2, properties: { alpha: 1 } },
    { twname: 'disappear', time: 0.2, properties: { alpha: 0 } },
    { twname: 'simple', time: 0, properties: { alpha: 1 } },
  ]),
}
