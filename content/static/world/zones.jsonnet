// The quests as the server runs them: the waves of enemies with their stats and timings at their level, and what a
// cleared quest gives. Keyed by zone id.
local enemies = { [std.toString(e.id)]: e for e in import 'enemies.libsonnet' };
local world = import 'zones.libsonnet';

local MONEY = 1, MATERIAL = 4;

local atLevel(id, level) =
  local e = enemies[std.toString(id)];
  local grown(base) = std.floor(base * (10 + level - 1) / 10);
  {
    bookId: id,
    skillId: id,
    level: level,
    maxHp: grown(e.hp),
    atk: grown(e.atk),
    def: grown(e.atk / 2),
    attackInterval: e.attackInterval,
    skillInterval: e.skillInterval,
  };

{
  [std.toString(zone.id)]: {
    waves: [[atLevel(member[0], member[1]) for member in wave] for wave in zone.waves],
    rewards: {
      money: zone.money,
      exp: zone.exp,
      materials: [{ materialId: drop[0], percent: drop[1] } for drop in zone.materials],
    },
    // For each target in the order of the zone's time-attack targets.
    timeAttackRewards: [
      [{ kind: if index < 2 then MONEY else MATERIAL, id: if index < 2 then zone.money * (index + 1) else 11, num: 1 }]
      for index in std.range(0, std.length(zone.timeAttack) - 1)
    ],
  }
  for zone in world.zones
}
