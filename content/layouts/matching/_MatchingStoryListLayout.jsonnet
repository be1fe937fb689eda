// Every chapter that the story offers, as banners; a locked one tells the rank it needs.
local ui = import 'ui.libsonnet';
local rooms = import 'rooms.libsonnet';

ui.layout([
  ui.group('storyList', [0, 0], [
    ui.iconButton('btn_back', [16, 16, 80, 76], 'back', sound='CANCEL'),
    ui.scroller('scrollContainer', [24, 120, 592, 980], [
      rooms.banner('banner', [0, 0, 592, 100]),
    ]) + ui.set({ layout: { cls: 'VerticalLayout', params: { gap: 12 } } }),
  ]) + rooms.pageTweens,
])
