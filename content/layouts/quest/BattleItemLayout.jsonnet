local ui = import 'ui.libsonnet';
local theme = ui.theme;

// The battle items: a list, the notice of the cooldown, and the question before an item is used or bought.
local width = 580;
local height = 820;
local confirmWidth = 540;
local look(name) = ui.tweens([
  { twname: 'ios', time: 0, properties: {} },
  { twname: 'android', time: 0, properties: {} },
]);
local buttons = ui.grid([30, 250, confirmWidth - 60, 84], columns=2);
local matTweens(y) = ui.tweens([
  { twname: 'def', time: 0, properties: { y: y } },
  { twname: 'purchase', time: 0, properties: { y: y - 60 } },
]);

ui.layout([
  ui.shade() + ui.touchable,
  ui.group('dialogSprite', [0, 0], [
    ui.dialog('panel', width, height, '%battleitem.title', [
      ui.list('battleItemList', [30, 64, width - 60, height - 188]),
      ui.button('closeButton', [(width - 240) / 2, height - 108, 240, 80], '%button.close', sound='CLOSE'),
      ui.group('informationSprite', [30, height - 200], [
        ui.quad('band', [0, 0, width - 60, 72], theme.night, 0.85),
        ui.label('text', [12, 0, width - 84, 72], '%battleitem.cooldown', theme.size.small, theme.accent),
      ]) + ui.tweens([
        { twname: 'show', time: 0.3, from: { alpha: 0 }, properties: { alpha: 1 } },
        { twname: 'notpress', time: 0.08, delta: { x: 8 }, properties: { repeatCount: 4, reverse: true } },
        { twname: 'disappear', time: 0.2, properties: { alpha: 0 } },
      ]),
    ]),
  ]) + ui.tweens([
    { twname: 'appear', time: 0.25, from: { alpha: 0, y: 40 }, properties: { alpha: 1, y: 0, transition: 'easeOutQuart' } },
    { twname: 'disappear', time: 0.2, properties: { alpha: 0 } },
  ]),
  ui.group('BattleItemConfirmDialogLayout', [0, 0], [
    ui.quad('shade', ui.everywhere, theme.night, 0.6) + ui.touchable,
    ui.group('matSprite', [(theme.width - confirmWidth) / 2, 400], [
      ui.plate('mat', [0, 0, confirmWidth, 360], 'dialog') + ui.touchable,
      ui.include('battleItem', [10, 20], '_BattleItemGroup'),
      ui.label('coopInfo', [30, 160, confirmWidth - 60, 72], '%battleitem.confirm.use', theme.size.small, theme.ink),
      ui.button('use', buttons[0], '%battleitem.use', 'primary') + look('use'),
      ui.button('cancel', buttons[1], '%battleitem.cancel', sound='CANCEL') + look('cancel'),
      ui.group('purchaseSprite', [0, 0], [
        ui.label('', [30, 150, confirmWidth - 60, 40], '%battleitem.confirm.buy', theme.size.small, theme.ink),
        ui.image('icon', [130, 196, 40, 40], 'ui0@clear'),
        ui.label('before', [176, 196, 90, 40], '', theme.size.body, theme.ink, bold=true),
        ui.label('', [266, 196, 40, 40], '→', theme.size.body, theme.faded),
        ui.label('after', [306, 196, 90, 40], '', theme.size.body, theme.ink, bold=true),
        ui.button('buy', buttons[0], '%battleitem.buy', 'primary', sound='SILENT') + look('buy'),
        ui.button('cancel', buttons[1], '%battleitem.cancel', sound='CANCEL') + look('cancel'),
      ]),
    ]) + matTweens(400),
  ]) + ui.hidden + ui.tweens([
    { twname: 'show', time: 0.2, from: { alpha: 0 }, properties: { alpha: 1 } },
    { twname: 'hide', time: 0.2, properties: { alpha: 0 } },
  ]),
])
