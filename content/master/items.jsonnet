local byId = import 'byId.libsonnet';
local items = import 'items.libsonnet';
local zones = import 'zones.libsonnet';

local KIND_FREE_METAL = 5;
local def(item) = { id: item.id, name: item.name, desc: item.desc };

{
  battleItemMap: byId([
    def(item) { type: item.type, rsrc: item.id, price: { kind: KIND_FREE_METAL, id: item.price } }
    for item in items.battleItems
  ]),
  battleItemIdMax: std.length(items.battleItems) - 1,
  materialMap: byId([
    def(item) { rarity: item.grade, grade: item.grade, dropZones: [zone.id for zone in zones.zones if std.member([drop[0] for drop in zone.materials], item.id)] }
    for item in items.materials
  ]),
  triggerMap: byId([def(item) { rarity: 2 } for item in items.triggers]),
}
