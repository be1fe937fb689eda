// Each book has the skill of its own id: one of these patterns, stronger and dearer with the book's rarity.
local byId = import 'byId.libsonnet';

local ATTACK = 1, ATTACK_EACH = 2, ATTACK_SEVERALLY = 3, HEAL = 10, HEAL_EACH = 11, DEBUFF = 20, BUFF = 30, BUFF_EACH = 31, CHANCE_QUIZ = 40;
local OPPONENT = 1 << 30, FRIEND = 1 << 29, ANY = 1, FRONT = 2, ALL = 4, SELF = 8, DEAD = 16, RANDOM = 32;

local pattern(type, target, power, comment) = { type: type, target: target, basePower:: power, comment: comment };
local gives(type) = { statusEffects: [{ type: type, target: 0 }] };
local instant = { skipCollaboQuiz: true, collaboQuiz: 0, skillPoint: super.skillPoint - 2 };
local chance(type, power, comment) = pattern(CHANCE_QUIZ, FRIEND | SELF, power, comment) { typeParam: [type], chanceQuizSkill: true } + instant;

local patterns = {
  strike: pattern(ATTACK, OPPONENT | FRONT, 260, 'Strikes the enemy in front.') { hateValue: 10 },
  snipe: pattern(ATTACK, OPPONENT | ANY, 280, 'Strikes an enemy of your choice.'),
  sweep: pattern(ATTACK_EACH, OPPONENT | ALL, 180, 'Strikes every enemy.'),
  flurry: pattern(ATTACK, OPPONENT | FRONT, 90, 'Strikes the enemy in front three times.') { attackRepeat: 3 },
  storm: pattern(ATTACK_SEVERALLY, OPPONENT | RANDOM, 70, 'Strikes five times at random.') { attackRepeat: 5 },
  sunder: pattern(ATTACK, OPPONENT | ANY, 240, 'Strikes an enemy and lowers its defence.') + gives(26),
  poison: pattern(ATTACK, OPPONENT | FRONT, 160, 'Strikes and poisons the enemy in front.') + gives(0),
  stun: pattern(ATTACK, OPPONENT | FRONT, 150, 'Strikes and paralyses the enemy in front.') + gives(4),

  mend: pattern(HEAL, FRIEND | ANY, 220, 'Heals a reader of your choice.'),
  healAll: pattern(HEAL_EACH, FRIEND | ALL, 150, 'Heals the whole party.'),
  cleanse: pattern(HEAL_EACH, FRIEND | ALL, 90, 'Heals the party and cures poison.') {
    appendixes: [{ triggerStatusType: 0, removeStatusEffect: true }],
  },
  revive: pattern(HEAL, FRIEND | DEAD, 200, 'Brings a fallen reader back.') + gives(11),

  regenerate: pattern(BUFF_EACH, FRIEND | ALL, 0, 'Heals the party little by little.') + gives(1),
  guard: pattern(BUFF_EACH, FRIEND | ALL, 0, "Raises the party's defence.") + gives(20),
  rally: pattern(BUFF_EACH, FRIEND | ALL, 0, "Raises the party's attack.") + gives(18),
  rouse: pattern(BUFF, FRIEND | SELF, 0, 'Your answers earn more skill points.') + gives(9) + instant,
  taunt: pattern(BUFF, FRIEND | SELF, 0, "Draws the enemies' attacks to you.") + gives(3) + instant,
  hint: pattern(BUFF, FRIEND | SELF, 0, 'Takes a wrong answer off your questions.') + gives(2) + instant,

  soothe: pattern(DEBUFF, OPPONENT | FRONT, 0, 'Lowers the attack of the enemy in front.') + gives(22) + instant,
  weaken: pattern(DEBUFF, OPPONENT | ALL, 0, 'Lowers the attack of every enemy.') + gives(23),
  slow: pattern(DEBUFF, OPPONENT | FRONT, 0, 'Slows the enemy in front.') + gives(7) + instant,
  frighten: pattern(DEBUFF, OPPONENT | FRONT, 0, 'Delays the skill of the enemy in front.') + gives(8) + instant,

  chanceAttack: chance(1, 220, 'Adds a chance quiz that hits hard.'),
  chanceHeal: chance(10, 160, 'Adds a chance quiz that heals.'),
  chancePoints: chance(20, 0, 'Adds a chance quiz worth extra skill points.'),
};

local COOPERATIVE_QUIZZES = 7;

local skillDef(index, book) = {
  id: book.id,
  name: book.skill.name,
  detailedComment: self.comment,
  skillPoint: 8 + 2 * book.rarity,
  conditionCorrectCount: if book.rarity == 4 then 3 else 0,
  conditionCorrectCountDifficultyType: -1,
  collaboQuiz: index % COOPERATIVE_QUIZZES + 1,
  enemyAttackBlockedTime: 3000,
  power: self.basePower * (5 + book.rarity) / 5,
  attackRepeat: 1,
  typeParam: [],
  statusEffects: [],
  appendixes: [],
} + patterns[book.skill.pattern];

{ skillMap: byId(std.mapWithIndex(skillDef, (import 'books.libsonnet') + (import 'enemies.libsonnet'))) }
