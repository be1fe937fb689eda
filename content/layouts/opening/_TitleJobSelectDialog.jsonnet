local choice = import 'choice.libsonnet';
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local width = 580;
local cards = ui.grid([38, 70, width - 76, 524], columns=2, rows=2);
// The two who strike stand above the two who support: Knight and Mage, then Healer and Rogue.
local cell = [0, 2, 1, 3];

ui.layout([
  ui.dialog('sprite', width, 880, '%openingScene.job.title', y=136, children=[
    [choice('btn' + j, cards[cell[j]], theme.jobs[j].icon, theme.jobs[j].color, '%title.job' + j) for j in std.range(0, 3)],
    ui.paragraph('contents', [38, 614, width - 76, 96], color=theme.ink),
    ui.divider(110, 722, width - 220),
    ui.button('btn_ok', ui.centered(748, 300, 90, width), '%openingScene.decide', 'primary'),
  ]),
]) { remote: true }
