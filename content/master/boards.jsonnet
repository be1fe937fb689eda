// The ability of each cell of the friend board and of the guild board, at each of four levels.
local abilities = import 'abilities.libsonnet';
local byId = import 'byId.libsonnet';

local CELLS = 7 * 7;

local board(numbers) = byId([
  { id: cell, abilityParam: std.makeArray(4, abilities[numbers[cell % std.length(numbers)]].param) }
  for cell in std.range(0, CELLS - 1)
]);

{
  friendAbilityMap: board([10, 0, 1, 2, 5, 3, 4, 9, 11]),
  guildAbilityMap: board([10, 1, 0, 5, 2, 12, 4]),
}
