#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "base/Json.h"
#include "protocol/records/BattleRecords.h"
#include "protocol/records/GameDef.h"
#include "server/BattlePort.h"
#include "server/battle/Collabo.h"
#include "server/battle/Tutorial.h"
#include "server/world/BotSeat.h"
#include "server/world/QuestionBank.h"
#include "server/world/Random.h"

namespace vyx::server {

class Server;

/// One solo battle of the stand-in: the player's seat, three seats that the cast plays (or fillers when the cast is
/// short), the zone's first wave of enemies, and the battle's rules, run on the server's clock. Whatever a request
/// brings, it answers once, in its own type.
class Battle : public Object {
public:
  static constexpr int NUM_SEATS = 4;
  static constexpr int NUM_QUIZ_SLOTS = 4;
  /// The stamps that the battle screen offers.
  static constexpr int NUM_STAMPS = 5;
  /// How long after the killing hit the result may be fetched.
  static constexpr std::int64_t RESULT_DELAY = 3200;
  /// How long a question stays open when the rules name no limit.
  static constexpr std::int64_t ANSWER_LIMIT = 20000;
  /// A client starts its timer only this long after the question came, and counts the limit from then.
  static constexpr std::int64_t QUESTION_LEAD_IN = 400;
  /// What the client's way to the question takes beyond that, so that a tap as its timer reaches zero still counts.
  static constexpr std::int64_t ANSWER_GRACE = 300;
  /// The band of a skill without its party quiz lasts some 2.5 s on the client's screen, which then tells of its end; a
  /// client that has gone meanwhile tells nothing, and the battle goes on this long after the skill.
  static constexpr std::int64_t BAND_TIME_LIMIT = 5000;
  /// How long a question stays open on the server: the client's time limit, its lead-in and the grace.
  std::int64_t answerLimit() const;
  /// A question taken from a card, or from a chance card, opens on the client only once the card has played its choice
  /// for the rules' start delay; its time on the server runs that much longer.
  std::int64_t cardAnswerLimit() const;

  struct Question {
    Ref<QuizData> quiz;
    std::int32_t correct = 0;
    /// 0, the easiest, to 4.
    std::int32_t difficulty = 0;
  };

  /// The seats that the player leaves go to the cast, those of `party` first.
  Battle(Server& server, std::int32_t sessionId, std::int32_t zoneId, std::int32_t uid, std::uint64_t seed,
         std::span<const std::int32_t> party = {});

  std::int32_t sessionId() const { return sessionId_; }
  std::int32_t uid() const { return uid_; }
  std::int32_t zoneId() const { return zoneId_; }
  bool isOver() const { return finished_.has_value(); }
  /// The time attack's time from the start to the end, without the party quizzes, in milliseconds; 0 before the end.
  std::int64_t elapsed() const { return finished_ ? fought_ : 0; }
  /// `BATTLERESULT_` of `VyxConstants`, once over.
  std::int32_t result() const { return victory_ ? 1 : 0; }
  const Ref<BattleSetupInfo>& setup() const { return setup_; }
  std::int32_t humanIndex() const { return humanIndex_; }
  /// Whether the player fights with a deck that a rental room lent it, as a guest; the battle keeps this from its
  /// start to its result, whatever the player does in between.
  bool playsLentDeck() const { return playsLentDeck_; }
  /// The right option of the question that the player has open, or -1.
  std::int32_t humanCorrectOption() const {
    const auto& question = seats_[static_cast<std::size_t>(humanIndex_)].question;
    return question ? question->correct : -1;
  }
  /// The skill index that the player has asked to use and not yet aimed or withdrawn, or -1.
  std::int32_t humanUsingSkill() const { return seats_[static_cast<std::size_t>(humanIndex_)].usingSkill; }
  /// The question that the player has open, judged by the stand-in; null with none.
  Ref<QuizData> humanQuiz() const {
    const auto& question = seats_[static_cast<std::size_t>(humanIndex_)].question;
    return question ? question->quiz : nullptr;
  }
  /// For tests: a seat of the cast takes the card of a slot now, as its own turn would.
  void castTakes(std::int32_t seat, std::int32_t slot);
  /// For tests: the cards that wait for their refill get it now. The player's client sees them once it is no longer
  /// choosing, as it sees every refill.
  void supplyNow();
  /// For tests: a seat of the cast looks at its skills now, as it does before each of its turns, and may use one that
  /// is ready. Whether it did.
  bool castTriesSkill(std::int32_t seat);
  /// For tests: every enemy's next blow falls due that many milliseconds from now.
  void strikeIn(std::int64_t millis);
  /// For tests: every seat of the cast takes its next turn, a choice or an answer, that many milliseconds from now.
  void castActsIn(std::int64_t millis);
  /// For tests: the enemy's skill falls due that many milliseconds from now.
  void useSkillIn(std::int32_t enemy, std::int64_t millis);
  /// For tests: how long the battle waits for the client's word that a skill's band has crossed its screen.
  void setBandPatience(std::int64_t millis) { bandPatience_ = millis; }

  /// What a seat's quiz record tells: the questions it was judged on and its longest run of right answers, over the
  /// battle and the battles of its chain before it, resumes included.
  struct QuizTally {
    std::int32_t answered = 0;
    std::int32_t longestRun = 0;
  };
  const QuizTally& tallyOf(std::int32_t seat) const { return seats_.at(static_cast<std::size_t>(seat)).tally; }

  /// The player left the quest: the battle ends, with no result to fetch.
  void abandon();
  bool isAbandoned() const { return abandoned_; }
  /// The result was asked for, so that a resume finds nothing more.
  void markResultFetched() { resultFetched_ = true; }
  /// A battle that a client can still re-enter: not left, and its result not yet fetched, or still being decided on.
  bool isResumable() const { return !abandoned_ && (!resultFetched_ || resultOpen_); }
  /// While the party decides after the result, a client that comes back finds the result again, with the choices
  /// made so far by seat.
  void keepResultOpen(bool open) { resultOpen_ = open; }
  void setResultChoices(IntList choices) { resultChoices_ = std::move(choices); }
  /// The party may vote to fight on after a victory, until the rule's number of chained battles.
  void enableChain() { chainEnabled_ = true; }
  /// Whether the result of the battle now over offers the next battle of a chain.
  bool offersChain() const;
  /// 0 for the first battle, and one more for each that a chain added.
  std::int32_t chainCount() const { return chainCount_; }
  /// The next battle of a chain on the same links: new enemies of that quest, the party as it stands, and the opening
  /// again once the client has prepared. The vote after a battle calls it.
  void restartChain(const Ref<QuestData>& next);

  /// Where a player's cooperative skill starts its quiz. It answers false when it started none, and the skill then
  /// ends as a quiz that could not start.
  using CollaboStarter = std::function<bool(Battle&, std::int32_t seat, std::int32_t skillIndex, const SkillDef&)>;
  void setCollaboStarter(CollaboStarter starter) { collaboStarter_ = std::move(starter); }
  /// Whether the enemies' skills play their party quizzes; they do unless this turns them off.
  void setEnemyQuizzes(bool enabled) { enemyQuizzes_ = enabled; }
  /// For tests: the cast uses its skills even while the client plays a skill's performance, when no player's client
  /// offers one, so that skills crowd each other.
  void letCastSkillsCrowd() { castSkillsCrowd_ = true; }
  /// A watched player who is not there asks for a skill, as its client would, and the watchers see the request and
  /// its answer. A granted skill is called off again at once: the stand-in aims no skills for an absent player.
  void askSkillForAbsent(std::int32_t skillIndex);

  /// The link through which the player's client takes part.
  void join(const Ref<BattleLink>& link);
  /// A link that watches the player's battle: it gets the battle's events and the player's own requests.
  void watch(const Ref<BattleLink>& link);
  bool isWatcher(const BattleLink& link) const;
  /// The player's requests that the watchers are shown, with their answers.
  static bool isRelayed(std::int32_t type);
  void receive(BattleLink& link, const Packet& packet);
  /// To the player's link alone, in the battle's one count and kept for a replay, as everything the battle sends.
  void sendToPlayer(const Ref<Packet>& packet);
  /// Runs what is due on the server's clock.
  void tick(std::int64_t now);
  /// Starts the party's quiz of a cooperative skill and gives the kind's data for its start message; while it runs
  /// it takes the quiz's messages and plays the cast's seats.
  Value startCollabo(const CollaboQuizDef& def, std::int32_t owner, std::int64_t now);
  /// Stops the turns, as a cooperative skill does through its quiz, for a quiz started on its own by `startCollabo`:
  /// the cast then neither answers its questions nor strikes while the party's quiz and its outcome show.
  void holdTurns(bool held) { turnsHeld_ = held; }
  /// Whether the player's battle item would change anything now: a revival for the fallen, a heal for the hurt, a cure
  /// for the poisoned or the paralysed, a boost for a player standing. An item that would not is neither used nor sold.
  bool canUseItem(const BattleItemDef& item) const;
  /// The player's battle item takes effect, bought or owned; nothing where `canUseItem` says no.
  void useItem(const BattleItemDef& item);
  /// Null when none runs.
  const Collabo* collabo() const { return collabo_ ? &*collabo_ : nullptr; }
  /// The seat of another player of the party, played here as the cast is; -1 when that player has none here.
  std::int32_t seatOfPartyMember(std::int32_t uid) const;
  /// A stamp that another player of the party sent in its own battle shows over its seat here, and changes nothing
  /// else.
  void showStamp(std::int32_t seat, std::int32_t stamp);
  /// How many messages of a type the player's client has sent to this battle, for tests.
  std::int32_t receivedCount(std::int32_t type) const {
    const auto found = received_.find(type);
    return found == received_.end() ? 0 : found->second;
  }

private:
  /// What Bold Ink and its kind give the player, and for how long.
  static constexpr std::int32_t ITEM_BOOST = StatusEffectParam::TYPE_ATTACK_BOOST_MIDDLE;
  static constexpr std::int64_t ITEM_BOOST_MILLIS = 20000;
  /// How much more a boosted player's hits take, in percent.
  static constexpr std::int32_t ITEM_BOOST_PERCENT = 50;

  struct Seat {
    bool human = false;
    /// Who plays a seat of the stand-in, and how well.
    BotSeat bot;
    /// The stand-in's plan for its seats: when it next chooses, or answers.
    std::int64_t nextAct = 0;
    std::int32_t slot = -1;
    std::optional<Question> question;
    /// The wrong options taken off the open question, as the player was told when it opened.
    IntList struck = IntList::makeEmpty();
    std::int64_t answerDeadline = 0;
    std::int32_t revival = 0;
    std::int64_t statusEnds = 0;
    std::int64_t nextDamageOverTime = 0;
    /// When the attack boost of a battle item wears off; 0 without one.
    std::int64_t boostEnds = 0;
    /// The enemy whose skill put the status on.
    std::int32_t statusBy = 0;
    /// When the player last chose or answered a quiz in this battle.
    std::optional<std::int64_t> lastPlayed;
    /// The skill that the player has asked to use and not yet aimed, or -1.
    std::int32_t usingSkill = -1;
    /// The open question came from a chance quiz of this slot, or -1.
    std::int32_t chanceSlot = -1;
    std::array<std::optional<Question>, NUM_QUIZ_SLOTS> chanceQuizzes;
    QuizTally tally;
  };
  /// A player's cooperative skill on its way from the countdown through its quiz to its performance.
  struct Cooperative {
    enum Stage { COUNTDOWN, FIRED, QUIZ, PERFORM, RESTORE, FAILED };
    Stage stage = COUNTDOWN;
    std::int32_t seat = 0;
    std::int32_t skillIndex = 0;
    std::int32_t target = -1;
    Ref<SkillDef> skill;
    std::int64_t due = 0;
    /// An enemy's skill: `seat` is the enemy's index and `target` the player whose quiz it is.
    bool byEnemy = false;
    /// When an enemy's quiz may start at the earliest, once its client is ready: after its prepare notice.
    std::int64_t notBefore = 0;
    bool ready = false;
    /// When it began: the enemies' times stand still from then on.
    std::int64_t since = 0;
    /// The player's client came back while the quiz ran, and waits for the turns without playing it.
    bool humanAway = false;
    /// The player's client has played the performed skill's movie to its end.
    bool movieOver = false;
    /// The owner has paid the skill's points.
    bool paid = false;
  };
  struct Enemy {
    std::int64_t nextAttack = 0;
    std::int64_t nextSkill = 0;
    std::int32_t target = 0;
    /// Its skill has played its party quiz in this battle: later uses land without one.
    bool quizzed = false;
  };
  using Handler = void (Battle::*)(BattleLink&, const Packet&);

  void answer(BattleLink& link, const Packet& asked, IntList ints, Value obj0 = {});
  void send(const Ref<Packet>& packet);
  /// The tutorial's next paragraph of that point, if the quest is one.
  void guide(std::int32_t type);
  /// While the client plays a paragraph of the guide its battle screen stands still, and so do the enemies, the cast,
  /// the answer times and the battle's own time: each is put off by the time that passed. Only once started.
  void holdForGuide(std::int64_t now);
  void sendInts(std::int32_t type, IntList ints);

  void onEnter(BattleLink& link, const Packet& packet);
  void onPrepared(BattleLink& link, const Packet& packet);
  void onBattleReady(BattleLink& link, const Packet& packet);
  void onChooseQuiz(BattleLink& link, const Packet& packet);
  void onAnswerQuiz(BattleLink& link, const Packet& packet);
  void onEmotion(BattleLink& link, const Packet& packet);
  void onTimeAttack(BattleLink& link, const Packet& packet);
  void onSetupInfo(BattleLink& link, const Packet& packet);
  void onUseSkill(BattleLink& link, const Packet& packet);
  void onSkillTarget(BattleLink& link, const Packet& packet);
  void onCancelSkill(BattleLink& link, const Packet& packet);
  void onChooseChanceQuiz(BattleLink& link, const Packet& packet);
  void onUseBattleItem(BattleLink& link, const Packet& packet);
  void onResume(BattleLink& link, const Packet& packet);
  void onFinishResume(BattleLink& link, const Packet& packet);
  void onReconnect(BattleLink& link, const Packet& packet);

  // Skills, as the client counts their points: the server never sends them.
  void gainSkillPoints(std::int32_t seat, std::int32_t difficulty, std::int32_t chanceType);
  bool isCharged(std::int32_t seat, const SkillDef& skill) const;
  /// Whether the seat holds a skill that it could use now.
  bool hasChargedSkill(std::int32_t seat) const;
  Ref<SkillDef> skillOf(std::int32_t seat, std::int32_t skillIndex) const;
  void performSkill(std::int32_t seat, std::int32_t skillIndex, const SkillDef& skill, std::int32_t target);
  /// A seat of the cast uses a charged skill as a person would, or saves it; true when it used one. A party quiz
  /// waits for a player who has played lately, as one would not count on a player who has stepped away.
  bool botUsesSkill(std::int32_t seat, std::int64_t now);
  /// Where a seat of the cast aims a skill: the front enemy, itself, or the party member worst off.
  std::int32_t botTarget(std::int32_t seat, const SkillDef& skill);
  /// The band of the player's skill is over: the guide's word on the skill goes out, then the answers to the asks for
  /// the next turn, so that the client comes to that word at the next turn's start.
  void endBand();
  /// Sends the skill's results and takes its effect on the battle.
  void sendSkillResults(std::int32_t seat, std::int32_t skillIndex, const SkillDef& skill, std::int32_t target);
  bool startCooperative(std::int32_t seat, std::int32_t skillIndex, const SkillDef& skill, std::int32_t target);
  static bool isAttack(const SkillDef& skill);
  /// An enemy's skill that plays a party quiz before it lands; false when it has none.
  bool startEnemyCooperative(std::int32_t enemy, const SkillDef& skill, std::int64_t now);
  void performEnemyCooperative(std::int64_t now);
  /// The skill's status effects on the player, for a while.
  void giveEnemyStatus(std::int32_t enemy, std::int32_t target, const SkillDef& skill, std::int64_t now);
  void tickCooperative(std::int64_t now);
  /// The player's client came back during the party's quiz and waits for the turns: nothing of the quiz waits for it.
  void sitOutCooperative();
  /// The player's seat as the stand-in plays it while its client is away from a party quiz.
  BotSeat absentHumanSeat();
  /// How fast the client types the party quizzes' questions, by the rules.
  Collabo::TextSpeeds textSpeeds() const;
  void startCooperativeQuiz(std::int64_t now);
  /// A player's skill costs its points once, whenever its party quiz's start or a resumed client asks for them first.
  void payForCooperative();
  /// Tells a time-attack client that a party quiz holds (or no longer holds) the battle's time.
  void suspendTimeAttack(bool suspended);
  void performCooperative();
  void failCooperative();
  /// Gives the enemies back the time that it held them.
  void endCooperative(std::int64_t now);
  /// Gives the turns back after a party quiz: to the player's open question, or to the choice.
  void restoreTurns(bool success);
  /// Keeps the enemies and the cast's skills away while the client plays the performance of a skill that had its
  /// party quiz.
  void holdForPerformance(std::int64_t now);
  /// How long the client plays a performed skill's total and results before it hands the turns on: twice the rule's
  /// wait.
  std::int64_t performanceTime() const;
  void onCollaboReady(BattleLink& link, const Packet& packet);
  void onRequestRestore(BattleLink& link, const Packet& packet);
  /// The blows of an attack skill, not yet dealt.
  RecordList<SkillAttackResult> attackResults(const SkillDef& skill, std::int32_t target);
  IntList friendResults(const SkillDef& skill, std::int32_t seat, std::int32_t target);
  /// The status effects of a party skill on a seat that it reaches; they wear off as an enemy's do.
  void giveFriendStatus(std::int32_t seat, const SkillDef& skill);
  void giveChanceQuiz(std::int32_t fromSeat, std::int32_t toSeat, const SkillDef& skill);
  void performChanceQuiz(std::int32_t seat, const ChanceQuizParam& param);
  void damageEnemy(std::int32_t enemy, std::int32_t damage);
  /// Heals a standing seat, up to its maximum; the heal it gave, which is what the seat's packet must tell: none for a
  /// fallen seat.
  std::int32_t healPlayer(std::int32_t seat, std::int32_t amount);
  void sendResume(BattleLink& link);
  /// Sends to that link, keeping the battle's numbering when it is the player's.
  void deliver(BattleLink& link, const Ref<Packet>& packet);
  void receiveAsWatcher(BattleLink& link, const Packet& packet);
  /// Shows the watchers what the player asked for.
  void relay(const Packet& packet);
  /// Plays the seat of a player who is watched but not there, as the player's client would.
  void playAbsent(std::int32_t seat, std::int64_t now);
  /// Whether the player's seat may use that skill now.
  bool maySkill(std::int32_t skillIndex) const;
  void sendResult();
  /// The notice that the result can be fetched: the outcome, the chain's offer and place, and the battle's time.
  Ref<Packet> resultNotice() const;

  void seatPlayers(Server& server, std::span<const std::int32_t> party);
  void addFiller(std::int32_t index);
  void setOwnSkillsAside();
  void addEnemies(const Json& wave);
  void start(std::int64_t now);
  void supply(std::int32_t slot);
  /// The refills that the player's client has not been sent go out, in order.
  void sendRefills();
  /// The player's cards are up from the answer to its client's word until it has chosen, and no refill reaches them
  /// meanwhile: its client plays what it is sent in order, so every refill sent before that answer has been shown by
  /// the time its cards take taps, and the card that it taps is the card that it is judged on.
  bool holdsRefills() const { return cardsUp_ && link_ && link_->peer->isOpen(); }
  /// Before the answer to the client's word that its cards are up: what was held goes out, and so do the refills
  /// not yet due.
  void dealCards();
  /// The player's cards go down: it chose one.
  void putCardsDown();
  void choose(std::int32_t seat, std::int32_t slot, std::int64_t now);
  /// The seat takes that quiz of the slot, whether the slot still holds it or not.
  void take(std::int32_t seat, std::int32_t slot, const std::optional<Question>& question, std::int64_t now);
  /// One wrong option of the question, at random, for a player whose status takes one off; none otherwise, nor for a
  /// question of two options.
  IntList struckOptions(const Question& question);
  void judge(std::int32_t seat, bool correct, std::int64_t now);
  void attackEnemy(std::int32_t seat, std::int32_t difficulty);
  void enemyAttack(std::int32_t enemy, std::int64_t now);
  void enemySkill(std::int32_t enemy, std::int64_t now);
  void hurt(std::int32_t seat, std::int32_t damage);
  void performAbilities(std::int32_t seat);
  void tickStatus(std::int32_t seat, std::int64_t now);
  void tickSeat(std::int32_t seat, std::int64_t now);
  /// Whether the turns may go on: the battle is not over and no party quiz holds them, from its countdown on.
  bool turnsGoOn() const { return !finished_ && !cooperative_ && !turnsHeld_; }
  /// Whether the player may take a card or a chance quiz now. A party quiz's countdown leaves the cards to a player
  /// who plays the quiz, and the question taken waits under it; once the quiz has fired, and for a client that came
  /// back to sit it out, a card taken would open a question that the quiz holds and the battle cannot judge.
  bool cardsTakeChoices() const;
  void hurryUp(std::int64_t now);
  void finish(bool victory, std::int64_t now);
  std::int32_t frontEnemy() const;
  /// The only enemy still standing.
  bool isLastEnemy(std::int32_t enemy) const;
  std::int32_t randomAlivePlayer();
  std::int32_t attackInterval(std::int32_t enemy) const;
  Question nextQuestion();
  BattlePlayerInfo& playerInfo(std::int32_t seat) { return *setup_->players[seat]; }
  BattleEnemyInfo& enemyInfo(std::int32_t enemy) { return *setup_->enemies[enemy]; }

  /// Where the player's own battle items are counted.
  Server& server_;
  Ref<GameDef> def_;
  /// The zone's waves of enemies; a chain fights the next one.
  Json waves_;
  std::int32_t sessionId_;
  std::int32_t zoneId_;
  std::int32_t uid_;
  /// The cast seated beside the player: every battle of the chain is one more shared with each of them.
  std::vector<std::int32_t> partyBeside_;
  Random random_;
  BotPolicy policy_{random_};
  /// The cast's skills draw from a source of their own, so that whether a seat uses a skill leaves the rest of the
  /// battle's chances as they were.
  Random skillRandom_;
  BotPolicy skillPolicy_{skillRandom_};
  QuizDeck deck_;
  Ref<BattleSetupInfo> setup_;
  std::int32_t humanIndex_ = 0;
  bool playsLentDeck_ = false;
  std::array<Seat, NUM_SEATS> seats_;
  std::vector<Enemy> enemies_;
  std::array<std::optional<Question>, NUM_QUIZ_SLOTS> slots_;
  /// The quiz last taken from each slot, which the player may still take too until the slot is filled again.
  std::array<std::optional<Question>, NUM_QUIZ_SLOTS> taken_;
  std::vector<std::pair<std::int64_t, std::int32_t>> supplies_;
  /// What each of the player's cards shows: the quiz that its client was last sent for the slot. A card that another
  /// took still shows its quiz, and the player may take it, until its refill reaches the client.
  std::array<std::optional<Question>, NUM_QUIZ_SLOTS> shown_;
  /// The refills made while the player's cards are up, by slot, not yet sent.
  std::vector<std::pair<std::int32_t, Question>> refillsHeld_;
  bool cardsUp_ = false;
  std::vector<Question> bank_;
  std::size_t nextQuestion_ = 0;
  Ref<BattleLink> link_;
  std::vector<Ref<BattleLink>> watchers_;
  /// What the player's link was sent, by sequence, for a reconnect that replays it.
  std::deque<Ref<Packet>> sent_;
  std::int32_t sequence_ = 0;
  CollaboStarter collaboStarter_;
  bool abandoned_ = false;
  bool resultFetched_ = false;
  bool resultOpen_ = false;
  IntList resultChoices_;
  std::map<std::int32_t, std::int32_t> received_;
  std::int32_t chainCount_ = 0;
  bool chainEnabled_ = false;
  bool prepared_ = false;
  std::optional<std::int64_t> started_;
  /// The player's own skill that skips its party quiz crosses the player's screen as a band until the client tells of
  /// its end, or until then at the latest: the guide's word on the skill waits for it, and so does the next turn.
  std::optional<std::int64_t> bandUntil_;
  std::int64_t bandPatience_ = BAND_TIME_LIMIT;
  /// The player's asks for the next turn's cards that came meanwhile, answered once the guide's word has gone out.
  std::vector<Ref<BattleLink>> turnsAskedInBand_;
  /// How long the party's quizzes have held the battle: its hurry-ups and its time limit wait that much longer.
  std::int64_t held_ = 0;
  /// The time attack's final time, set at the end.
  std::int64_t fought_ = 0;
  /// The party quizzes that the time attack left out, and when the running one began.
  std::int64_t timeAttackSuspended_ = 0;
  std::optional<std::int64_t> timeAttackSuspendedSince_;
  bool turnsHeld_ = false;
  /// The cast uses no skill before then.
  std::int64_t castSkillsFrom_ = 0;
  bool castSkillsCrowd_ = false;
  bool enemyQuizzes_ = true;
  std::int32_t hurryUpCount_ = 0;
  std::optional<std::int64_t> finished_;
  bool resultSent_ = false;
  bool victory_ = false;
  std::optional<Collabo> collabo_;
  /// While it is set the turns stand still: no cards, answers or attacks.
  std::optional<Cooperative> cooperative_;
  Tutorial tutorial_;
  /// The time of the last tick, for the guide's hold.
  std::int64_t lastTick_ = 0;
};

}  // namespace vyx::server
