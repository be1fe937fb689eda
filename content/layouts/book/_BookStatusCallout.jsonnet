// The four figures of a book that is being dragged, in a balloon above it.
local ui = import 'ui.libsonnet';
local theme = ui.theme;

local figure(name, box, mark) = [
  ui.image('', [box[0], box[1] + 5], 'common0@' + mark),
  ui.label(name, [box[0] + 34, box[1], box[2] - 34, box[3]], '0', theme.size.small, align='left', bold=true),
];

ui.layout([
  ui.group('status', [0, 0], [
    ui.plate('', [0, 0, 260, 100], 'panel'),
    figure('hp', [14, 8, 118, 42], 'hp'),
    figure('atk', [134, 8, 118, 42], 'atk'),
    figure('def', [14, 50, 118, 42], 'def'),
    figure('mnd', [134, 50, 118, 42], 'mnd'),
  ]),
])
