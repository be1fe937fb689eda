// The zones as the client sees them: names, backgrounds, what opens them, and their time-attack targets.
local byId = import 'byId.libsonnet';
local world = import 'zones.libsonnet';

local zoneDef(zone, storyGroup) = {
  id: zone.id,
  name: zone.name,
  background: zone.background,
  storyGroupIndex: storyGroup,
  numJoinable: zone.party,
  requiredRank: zone.requiredRank,
  condition: if zone.after == null then '' else 'QuestClear(' + zone.after + ')',
  timeAttack: zone.timeAttack != [],
  timeAttackParams: [{ targetTimeSecs: seconds } for seconds in zone.timeAttack],
  proxyId: zone.tutorial,
};

{
  zoneMap: byId([zoneDef(zone, 0) for group in world.groups for zone in group.zones]
                + [zoneDef(zone, world.story.group) for zone in world.story.chapters]),
  zoneGroupMap: byId([{ id: group.id, zones: [zone.id for zone in group.zones] } for group in world.groups]),
  storyGroupMap: { [std.toString(world.story.group)]: {} },
  storyMap: byId([
    { id: index + 1, zones: [world.story.chapters[index].id], background: world.story.chapters[index].background }
    for index in std.range(0, std.length(world.story.chapters) - 1)
  ]),
}
