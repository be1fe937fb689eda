local items = import 'items.libsonnet';

{ regions: { ['item' + item.id]: items.picture(item) for item in items.battleItems } }
