// A tile of the item list: the item's icon and the amount held.
local ui = import 'ui.libsonnet';

ui.layout([
  ui.element('sorv.display.ContainerButton', 'button', { x: 0, y: 0, width: 102, height: 102, buttonType: 'PUSH' }, [ui.texture('ui0@clear')])
  + ui.holding([ui.include('_Item', [0, 0], '_Item') + ui.set({ scaleX: 0.85, scaleY: 0.85 })]),
])
