// The player's materials, battle items, triggers and jackets, one kind at a time.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local tabs = ui.grid([16, 116, 608, 76], columns=4, gap=8);
local tab(index, text) = ui.group('btn_tab' + index, tabs[index], [
  ui.toggle('toggle_btn', [0, 0, tabs[index][2], tabs[index][3]]),
  ui.heading('text', [6, 0, tabs[index][2] - 12, tabs[index][3]], text, theme.size.small) + ui.untouchable,
]);

ui.layout([
  ui.background(),
  ui.header('%items.title'),
  ui.group('tabGroup', [0, 0], [
    tab(0, '%items.tab.material'),
    tab(1, '%items.tab.battle'),
    tab(2, '%items.tab.trigger'),
    tab(3, '%items.tab.jacket'),
  ]),
  ui.panel('', [16, 204, 608, 916], skin='well'),
  ui.list('list', [26, 214, 588, 896]),
])
