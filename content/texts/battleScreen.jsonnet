// The battle screen's banners, its log and its items.
{
  '%quest.hurryup.title': 'Hurry up!',
  '%quest.hurryup.rate': 'Enemy damage',
  // The lines of the battle log; "%1$s" to "%3$s" are the names and the amount.
  'log.battle.0': '%1$s hits %2$s for %3$s',
  'log.battle.1': '%1$s hits %2$s for %3$s',
  'log.battle.2': '%1$s heals %2$s by %3$s',
  'log.battle.3': '%1$s recovers %2$s',
  'log.battle.4': '%1$s calls a party quiz!',
  'log.battle.5': '%1$s calls a party quiz!',
  'log.battle.6': '%1$s loses %2$s',
  'log.battle.7': '%1$s loses %2$s',
  'log.battle.8': '%1$s is back on their feet',
  'log.battle.ability_activation': '%1$s: %2$s',
  '%battlelog.title': 'Battle log',
  // The battle items.
  '%battleitem.title': 'Items',
  '%battleitem.cooldown': 'Wait a moment before the next item.',
  '%battleitem.confirm.use': 'Use this item now?',
  '%battleitem.confirm.buy': 'Buy this item and use it at once?',
  '%battleitem.use': 'Use',
  '%battleitem.buy': 'Buy',
  '%battleitem.cancel': 'Cancel',
  'mult.mark': 'x%1',
  // How strong a tapped enemy is beside the own player.
  'battle.enemy.strength.highest': 'Far too strong',
  'battle.enemy.strength.high': 'Stronger than you',
  'battle.enemy.strength.mid': 'An even match',
  'battle.enemy.strength.low': 'Weaker than you',
}
