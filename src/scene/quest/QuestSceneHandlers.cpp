/*
 * Turns the server's battle packets into changes of the models, the widgets and the phase. Short
 * reactions sit in the packet table as callbacks; the longer ones are methods that lead from the
 * talk and the set-up through the reveal to the first quiz choice, and on to the battle's end. A
 * skill spans several packets: onSkillPerformed stores its performance in
 * skillPerformanceCallback, a later step takes it out, and performSkill runs it with the phase to
 * return to. The flags for waiting, for restoring and for the finished battle decide which road a
 * packet takes, so they must be set and cleared in the order shown.
 */
#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "engine/Engine.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/BattleRecords.h"
#include "scene/quest/BattleVoiceManager.h"
#include "scene/quest/ConnectionObserver.h"
#include "scene/quest/DelayedPacketObserver.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/QuizChoicePhase.h"
#include "scene/quest/ui/EnemyGroupUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerMyselfUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/QuizBackgroundUI.h"
#include "scene/quest/ui/StatusBarUI.h"
#include "sorv/text/PartialBitmapFont.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

/// The opening's waits, in seconds.
constexpr double TALK_CHECK_DELAY = 0.8;
// Counted from the moment the talk is found to be over, before the transition opens.
constexpr double REVEAL_DELAY = 0.8;
constexpr double PARTY_DELAY = 0.3;
constexpr double BATTLE_READY_DELAY = 1;
constexpr double ENEMIES_DELAY = 1.2;
// Counted from the start packet; the wait for a rare enemy is added on top.
constexpr double START_PERFORMANCE_DELAY = 1.25;
constexpr double FINISH_DELAY = 0.5;
/// After the lose voice, the fallen party lies still.
constexpr double ALL_DEAD_DELAY = 1;
/// Other players' panels show their new skill points a little after the event.
constexpr double OTHER_PANEL_REFRESH_DELAY = 0.5;
/// Beyond the skill's effect, before the own panel counts a party quiz's reward.
constexpr double OWN_REWARD_COUNT_DELAY = 0.4;

// For fields that the handler relies on. Optional fields are read with getOr and a default
// instead.
std::int32_t intAt(const Packet& packet, int index) {
  return packet.payloadInt[index];
}

// Null while the party's widgets do not exist, which is why callers test the result.
Ref<PlayerMyselfUI> ownPanel(const QuestUILayer& ui) {
  const Ref<PlayerGroupUI>& party = ui.getPlayerGroup();
  return party ? party->getPlayerMyselfUI() : nullptr;
}

/// Refreshes an entrant's status icons; `added` plays the change of the first added type as well.
void showStatusChange(const Ref<PlayerUI>& panel, const IntList* added, bool byFriend) {
  // The model may change while the entrant has no panel on screen.
  if (!panel) return;
  panel->updateStatusEffectInfo();
  // Of several added types one animation plays: for a list of 5 and 9 it is the one of 5.
  if (added && !added->empty())
    panel->playChangeStatusEffect(VyxUtil::getChangeStatusEffectType((*added)[0], byFriend));
}

}  // namespace

// The table of the server's battle packets. Each handler changes the models first, then the screen.
void QuestScene::registerPacketHandlers() {
  onPacket(P::QUEST_S_START, &QuestScene::onStart);
  onPacket(P::QUEST_S_START_READY, &QuestScene::onStartReady);
  onPacket(P::QUEST_S_START_BATTLE, &QuestScene::onStartBattle);
  onPacket(P::QUEST_S_FINISH_BATTLE, &QuestScene::onFinishBattle);
  onPacket(P::QUEST_S_SKILL_PERFORMED, &QuestScene::onSkillPerformed);
  onPacket(P::QUEST_S_RESTORE_PHASE, &QuestScene::onRestorePhase);
  registerEndHandlers();
  registerCollaboHandlers();
  packetHandlers[P::QUEST_S_ADD_SKILLPOINT] = bind([this](const Ref<Packet>& packet) {
    getMyPlayerModel()->addSkillPoint(intAt(*packet, 0));
    if (const Ref<PlayerMyselfUI> own = ownPanel(*uiLayer)) own->onSkillPointChanged(true);
    // Whether a skill can be paid for depends on the points, so the rows are judged again after
    // each of these changes.
    uiLayer->updateSkillConditions();
  });
  packetHandlers[P::QUEST_S_ADD_CORRECTCOUNT] = bind([this](const Ref<Packet>& packet) {
    getMyPlayerModel()->addCorrectCount(intAt(*packet, 0));
    if (const Ref<PlayerMyselfUI> own = ownPanel(*uiLayer)) own->onSkillPointChanged(true);
    uiLayer->updateSkillConditions();
  });
  packetHandlers[P::QUEST_N_DUMMY] = bind([](const Ref<Packet>&) {});
  // The clock gets the time written in the packet rather than the moment it is handled, so a late
  // arrival does not shift the start.
  packetHandlers[P::QUEST_S_START_TIMEATTACK] =
      bind([this](const Ref<Packet>& packet) { uiLayer->startTimeAttack(packet->time); });
  packetHandlers[P::QUEST_S_START_TIMEATTACK_SUSPEND] =
      bind([this](const Ref<Packet>&) { uiLayer->timeAttackStartSuspend(); });
  packetHandlers[P::QUEST_S_FINISH_TIMEATTACK_SUSPEND] =
      bind([this](const Ref<Packet>&) { uiLayer->timeAttackFinishSuspend(); });
  packetHandlers[P::QUEST_S_PROXY] = bind([this](const Ref<Packet>& packet) {
    const Ref<ProxyParagraphParam> paragraph = packet->payloadObj0.record<ProxyParagraphParam>();
    Logger::debug("QUEST_S_PROXY type={}", paragraph->type);
    // The paragraph is only stored under its type here. It is the delegate calls, such as the one
    // in the enemy attack, that name a type when its moment in the battle has come.
    proxy->pool(paragraph->type, paragraph);
  });

  packetHandlers[P::QUEST_S_QUIZ_CHOSEN] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t slot = intAt(*packet, 0);
    if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(intAt(*packet, 1))) panel->showThinkingBalloon();
    // Taken by reference, so that the exchange below empties the slot itself. The quiz moves from
    // the choosable to the chosen list; a repeated notice finds null and leaves the kept quiz
    // alone.
    Ref<QuizData>& choosable = at(choosableQuizzes, slot);
    if (choosable) at(chosenQuizzes, slot) = std::exchange(choosable, nullptr);
  });
  // The phases show these; the scene holds them so that they are never taken for unknown packets.
  packetHandlers[P::QUEST_S_QUIZ_REMOVE] = bind([](const Ref<Packet>&) {});
  packetHandlers[P::QUEST_S_QUIZ_TIMEOVER] = bind([](const Ref<Packet>&) {});
  packetHandlers[P::QUEST_S_CHANCEQUIZ_CHOSEN] = bind([this](const Ref<Packet>& packet) {
    // No slot of choosableQuizzes changes, because chance quizzes are held by the player's model
    // and not by the shared list.
    if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(intAt(*packet, 1))) panel->showThinkingBalloon();
  });
  packetHandlers[P::QUEST_S_QUIZ_SUPPLIED] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t slot = intAt(*packet, 0);
    at(choosableQuizzes, slot) = packet->payloadObj0.record<QuizData>();
    // The new quiz replaces the one taken from this slot, which must not be found as chosen any
    // longer.
    at(chosenQuizzes, slot) = nullptr;
  });
  packetHandlers[P::QUEST_S_CHANCEQUIZ_SUPPLIED] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t slot = intAt(*packet, 0);
    const Ref<QuizData> quiz = packet->payloadObj0.record<QuizData>();
    getMyPlayerModel()->setChanceQuiz(slot, quiz);
    // The model keeps the quiz whatever the phase; the phase is told as well only while the choice
    // is on screen.
    if (auto* choice = dynamic_cast<QuizChoicePhase*>(currentPhase.get()); choice && isInQuizChoicePhase()) {
      choice->setChanceQuiz(slot, quiz);
    }
    proxy->delegate(ProxyDef::TYPE_CHANCEQUIZ_SUPPLIED);
  });
  packetHandlers[P::QUEST_S_QUIZ_ANSWERED] = bind([this](const Ref<Packet>& packet) {
    const Ref<PlayerModel> player = getPlayerModel(intAt(*packet, 0));
    const bool own = player->getPlayerIndex() == getMyPlayerIndex();
    const bool correct = intAt(*packet, 1) == 1;
    if (correct) {
      player->processQuizCorrect(intAt(*packet, 2), intAt(*packet, 3));
    } else {
      player->processQuizIncorrect();
      BattleVoiceManager* voices = BattleVoiceManager::getInstance();
      // Only the mistakes of others are voiced here. The manager may not exist, and then the
      // mistake passes in silence.
      if (!own && voices) voices->playLeaderVoice(*player, BookDef::BATTLE_SITUATION_QUIZ_INCORRECT_OTHER);
    }
    const Ref<PlayerUI> panel = uiLayer->getPlayerUI(player->getPlayerIndex());
    // The own judgement is not drawn by this handler; for the own player it just refreshes the
    // skill rows below.
    if (!own && panel) {
      if (correct) {
        panel->showCorrectSimple();
      } else {
        panel->showIncorrectSimple();
      }
    }
    if (own) {
      uiLayer->updateSkillConditions();
    } else if (correct && panel) {
      // The index is captured, not the panel, and the panel is looked up again later, since it may
      // have gone by then.
      getSceneJuggler().delayCall(bind([this, index = player->getPlayerIndex()] {
                                    if (const Ref<PlayerUI> later = uiLayer->getPlayerUI(index))
                                      later->onSkillPointChanged();
                                  }),
                                  OTHER_PANEL_REFRESH_DELAY);
      if (!player->isAlive()) panel->onRevivalCountdownChanged();
    }
    if (panel) panel->hideThinkingBalloon();
  });
  packetHandlers[P::QUEST_S_ENEMY_ATTACK] = bind([this](const Ref<Packet>& packet) {
    // The whole attack, the loss of HP included, sits in the callback, so nothing of it is applied
    // until the proxy lets it run.
    proxy->delegate(ProxyDef::TYPE_ENEMY_ATTACK, bind([this, packet] {
                      // The list may end early: without a sixth entry the blow is not for the
                      // whole party, and without a seventh the ability is -1.
                      const IntList& ints = packet->payloadInt;
                      const std::int32_t enemy = ints[0];
                      const std::int32_t target = ints[1];
                      const std::int32_t damage = ints[2];
                      const bool toAll = ints.getOr(5) == 1;
                      const std::int32_t ability = ints.getOr(6, -1);
                      const Ref<EnemyUI> view = uiLayer->getEnemyUI(enemy);
                      // getPlayerModel throws by itself for an unknown index, but an enemy can
                      // come back null, so the handlers that throw for enemies test for it
                      // themselves.
                      if (!getEnemyModel(enemy)) throw ResponseMismatchError("an attack of an enemy that is not there");
                      // The list {2, 0, 250, 0, 8000} takes 250 from player 0 and starts the timer
                      // of enemy 2 with 8000. With 0 for the damage the same five entries show a
                      // barrier, and with a target of -1 as well the attack fails. A sixth entry
                      // sends a blow without damage through the ordinary notice.
                      if (damage > 0) {
                        hitPlayer(target, damage, [this, enemy, target, damage, toAll, ability] {
                          uiLayer->notifyGiveDamageToPlayer(enemy, target, damage, toAll, false, ability);
                        });
                      } else if (ints.size() > 5) {
                        uiLayer->notifyGiveDamageToPlayer(enemy, target, damage, toAll, false, ability);
                      } else if (target >= 0 && view) {
                        // A barrier took the blow: the lunge plays, counted until it lands.
                        notifyStartSkit();
                        view->onAttack(target, toAll, bind([this, target] {
                                         if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(target))
                                           panel->showBarrierEffect();
                                         // Called even if the panel has gone. Otherwise the
                                         // counter would stay above zero, and onStartResult would
                                         // hold the result back until its limit of ticks.
                                         notifyFinishedSkit();
                                       }));
                      } else if (view) {
                        view->onAttackFailure();
                      }
                      Logger::debug("QUEST_S_ENEMY_ATTACK enemy={} target={} damage={}", enemy, target, damage);
                      const std::int32_t next = ints.getOr(4, -1);
                      // A negative or absent value leaves the running timer as it is.
                      if (next >= 0 && view) view->startAttackTimer(next);
                    }));
  });
  packetHandlers[P::QUEST_S_NOTICE_ENEMY_TARGET] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t next = intAt(*packet, 2);
    const Ref<EnemyUI> view = uiLayer->getEnemyUI(intAt(*packet, 0));
    // Any index below 0 aims at the whole party.
    if (view) view->startTargetMarkTween(std::max(intAt(*packet, 1), -1));
    if (next >= 0 && view) view->startAttackTimer(next);
  });
  packetHandlers[P::QUEST_S_STOP_COOLDOWN_TIMER] = bind([this](const Ref<Packet>&) {
    if (const Ref<PlayerMyselfUI> own = ownPanel(*uiLayer)) own->resetCooldownTimer();
  });
  packetHandlers[P::QUEST_S_PLAYER_ATTACK] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t player = intAt(*packet, 0);
    const std::int32_t enemy = intAt(*packet, 1);
    const std::int32_t damage = intAt(*packet, 2);
    const Ref<PlayerUI> panel = uiLayer->getPlayerUI(player);
    // Damage above 0 is a hit, an enemy index without damage is a barrier, and neither of them is
    // a failed attack.
    if (damage > 0) {
      const Ref<EnemyModel> model = getEnemyModel(enemy);
      if (!model) throw ResponseMismatchError("an attack on an enemy that is not there");
      model->decreaseHp(damage);
      uiLayer->notifyGiveDamageToEnemy(player, enemy, damage, packet->payloadInt.getOr(3) == 1);
    } else if (enemy >= 0 && panel) {
      notifyStartSkit();
      const auto blocked = [this, enemy] {
        if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(enemy)) view->showBarrierEffect();
        notifyFinishedSkit();
      };
      // When onAttack returns false the callback is not going to come, so the count taken above is
      // given back here.
      if (!panel->onAttack(enemy, bind(blocked))) notifyFinishedSkit();
    } else if (panel) {
      panel->onAttackFailure();
    }
  });
  packetHandlers[P::QUEST_S_SELF_ATTACK] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t index = intAt(*packet, 1);
    const std::int32_t damage = intAt(*packet, 2);
    // Here 1 stands for the party and anything else for the enemies; the effects over time below
    // use 0 for the party instead.
    if (intAt(*packet, 0) == 1) {
      const Ref<PlayerModel> player = getPlayerModel(index);
      hitPlayer(index, damage, [this, index, damage] {
        if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(index)) panel->onAttacked(damage, 0, false, true);
      });
      // The log is written directly and not inside the callback, so it does not wait for the own
      // player's death sequence.
      uiLayer->pushBattleLog(6, {player->getPlayerName(), std::to_string(damage)});
      if (index == getMyPlayerIndex()) proxy->delegate(ProxyDef::TYPE_DAMAGE_SELF);
    } else {
      const Ref<EnemyModel> enemy = getEnemyModel(index);
      if (!enemy) throw ResponseMismatchError("self damage of an enemy that is not there");
      enemy->decreaseHp(damage);
      if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(index)) view->onAttacked(damage, 0, 0);
      uiLayer->pushBattleLog(7, {enemy->getBookDef()->name, std::to_string(damage)});
    }
  });
  packetHandlers[P::QUEST_S_DAMAGE_OVER_TIME] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t target = intAt(*packet, 2);
    const std::int32_t amount = intAt(*packet, 3);
    // The damage goes through hitPlayer, since this kind of loss can also be what fells the own
    // player.
    if (intAt(*packet, 0) == 0) {
      hitPlayer(target, amount, [this, target, amount] { uiLayer->notifyLossHpToPlayer(target, amount); });
    } else {
      getEnemyModel(target)->decreaseHp(amount);
      uiLayer->notifyLossHpToEnemy(target, intAt(*packet, 1), amount);
    }
  });
  packetHandlers[P::QUEST_S_HEALING_OVER_TIME] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t target = intAt(*packet, 2);
    const std::int32_t amount = intAt(*packet, 3);
    if (intAt(*packet, 0) == 0) {
      getPlayerModel(target)->increaseHp(amount);
      // The second entry, which the enemy branch does not read, is passed on for a player.
      uiLayer->notifyGainHpToPlayer(intAt(*packet, 1), target, amount);
    } else {
      getEnemyModel(target)->increaseHp(amount);
      uiLayer->notifyGainHpToEnemy(target, amount);
    }
  });
  packetHandlers[P::QUEST_S_ABILITY_PERFORMED] = bind([this](const Ref<Packet>& packet) {
    uiLayer->notifyPerformAbility(intAt(*packet, 0), packet->payloadObj0.to<WireList<IntList>>());
  });
  packetHandlers[P::QUEST_S_PLAYER_DEAD] =
      bind([this](const Ref<Packet>& packet) { processPlayerDead(intAt(*packet, 0), intAt(*packet, 1)); });
  packetHandlers[P::QUEST_S_PLAYER_REVIVAL] = bind([this](const Ref<Packet>& packet) {
    const Ref<PlayerModel> player = getPlayerModel(intAt(*packet, 0));
    // The value is set, not added: an entry of 300 brings the player back with 300 HP.
    player->setHp(intAt(*packet, 1));
    if (const Ref<PlayerGroupUI>& party = uiLayer->getPlayerGroup()) party->revivePlayer(player->getPlayerIndex());
    uiLayer->pushBattleLog(8, {player->getPlayerName()});
  });
  packetHandlers[P::QUEST_S_PLAYER_ADD_STATUS_EFFECT] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t index = intAt(*packet, 0);
    const IntList added = packet->payloadObj0.ints();
    getPlayerModel(index)->addStatusEffect(added);
    // During a cooperative quiz the icons change quietly.
    showStatusChange(uiLayer->getPlayerUI(index), isInCollaboQuizPhase() ? nullptr : &added, intAt(*packet, 1) == 1);
  });
  packetHandlers[P::QUEST_S_PLAYER_REMOVE_STATUS_EFFECT] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t index = intAt(*packet, 0);
    // A single type is removed, and the icons are redrawn without an animation.
    getPlayerModel(index)->removeStatusEffect(intAt(*packet, 1));
    showStatusChange(uiLayer->getPlayerUI(index), nullptr, false);
  });
  packetHandlers[P::QUEST_S_ENEMY_ADD_STATUS_EFFECT] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t index = intAt(*packet, 0);
    const IntList added = packet->payloadObj0.ints();
    const Ref<EnemyModel> enemy = getEnemyModel(index);
    if (!enemy) throw ResponseMismatchError("a status effect on an enemy that is not there");
    enemy->addStatusEffect(added);
    if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(index)) {
      view->updateStatusEffectInfo();
      if (!added.empty())
        view->playChangeStatusEffect(VyxUtil::getChangeStatusEffectType(added[0], intAt(*packet, 1) == 1));
    }
  });
  packetHandlers[P::QUEST_S_ENEMY_REMOVE_STATUS_EFFECT] = bind([this](const Ref<Packet>& packet) {
    const std::int32_t index = intAt(*packet, 0);
    const Ref<EnemyModel> enemy = getEnemyModel(index);
    if (!enemy) throw ResponseMismatchError("a status effect off an enemy that is not there");
    enemy->removeStatusEffect(intAt(*packet, 1));
    if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(index)) view->updateStatusEffectInfo();
  });
  packetHandlers[P::QUEST_S_HURRYUP] = bind([this](const Ref<Packet>& packet) {
    // The count is kept for getHurryUpCount, while the layer gets the whole list to show.
    hurryUpCount = intAt(*packet, 1);
    uiLayer->showHurryUp(packet->payloadInt);
  });
  packetHandlers[P::QUEST_S_ENEMY_ATTACK_TIMER] =
      bind([this](const Ref<Packet>& packet) { uiLayer->setEnabledSuspendEnemyAttackTimer(intAt(*packet, 0) == 1); });
  packetHandlers[P::QUEST_S_CHARGE_ENEMY_ATTACK_TIMER] =
      bind([this](const Ref<Packet>& packet) { uiLayer->chargeEnemyAttackTimer(intAt(*packet, 0)); });
  packetHandlers[P::QUEST_S_COLLABO_QUIZ_INTERRUPTION] = bind([this](const Ref<Packet>&) {
    // The flag goes down first, since hitPlayer and onFinishBattle read it to tell whether a
    // countdown is under way.
    setCollaboQuizCountdown(false);
    uiLayer->finishCollaboCountdownTimer();
  });
  packetHandlers[P::QUEST_S_COLLABO_RESULT] = bind([this](const Ref<Packet>&) {
    // A client that came back in the middle of the quiz is only waiting; its way into the battle
    // is onRestorePhase, which ends that wait.
    if (waitingForCollaboQuiz) return;
    playBattleMusic();
    idleOwnPanel();
    uiLayer->hideSkillList();
    // Stays up until onRestorePhase names the phase in which the battle goes on.
    waitingForRestore = true;
  });
  packetHandlers[P::QUEST_S_COLLABO_TIMEOVER] = bind([this](const Ref<Packet>&) {
    // The survival phase keeps its own music and panel when the time runs out. Unlike the result
    // above, a time-over does not begin a wait for the restore.
    if (waitingForCollaboQuiz || currentPhaseIndex == Phase::PHASE_COLLABO_SURVIVAL) return;
    playBattleMusic();
    idleOwnPanel();
    uiLayer->hideSkillList();
  });
  packetHandlers[P::QUEST_S_ENEMY_ROTATION] =
      bind([this](const Ref<Packet>& packet) { uiLayer->rotateEnemies(intAt(*packet, 0), intAt(*packet, 1)); });
}

// Takes the damage off the model and then shows it through the given function. Whether the player
// was alive is read before the damage, so the death sequence starts on the blow that kills: with
// 200 HP left a hit of 250 starts it, and a later hit on the fallen player just shows.
void QuestScene::hitPlayer(std::int32_t playerIndex, std::int32_t damage, const std::function<void()>& show) {
  const Ref<PlayerModel> player = getPlayerModel(playerIndex);
  const bool wasAlive = player->isAlive();
  player->decreaseHp(damage);
  // The own death is shown through its sequence, unless a cooperative quiz is under way.
  const bool ownDeath = wasAlive && !player->isAlive() && playerIndex == getMyPlayerIndex();
  if (ownDeath && !isInCollaboQuizCountdown() && !isInCollaboQuizPhase()) {
    // The callback copies the function, because the reference is good only for the length of this
    // call.
    uiLayer->processMyPlayerDieSkit(bindStatic([show] { show(); }));
  } else {
    show();
  }
}

void QuestScene::onStart(const Ref<Packet>& packet) {
  // The sign shown under 0 is taken down by onStartBattle, or by onFinishBattle if the battle ends
  // before that.
  Engine::showLoading(0);
  const Ref<TalkDef> talk = packet->payloadObj0.as<TalkDef>();
  if (!talkDisabled && talk) {
    // Raised before the talk opens, because the set-up packet may be handled meanwhile and
    // revealBattle must find the flag.
    talking = true;
    Navigator::get().showTalk(talk, bind([this](const Ref<BaseScene>& talkScene) {
                                Engine::closeTransition(bind([this, talkScene] {
                                                          Engine::popScene(talkScene);
                                                          uiLayer->setVisible(true);
                                                          // Lowered last: revealBattle polls this flag and
                                                          // opens the transition, by which time the talk scene
                                                          // must be gone and the layer visible again.
                                                          talking = false;
                                                        }),
                                                        TransitionEffect::TYPE_WIPE);
                              }),
                              bind([this] { uiLayer->setVisible(false); }), true, TransitionEffect::TYPE_WIPE, true);
  }
  createServerTimeManager();
  // A new observer; the opening's watch goes on with it.
  const bool watching = connectionObserver && connectionObserver->isEnabled();
  // The first start may find no observer; an existing one is disposed of before its replacement is
  // made.
  if (connectionObserver) connectionObserver->dispose();
  connectionObserver = make<ConnectionObserver>(*this);
  connectionObserver->setEnabled(watching);
}

void QuestScene::onStartReady(const Ref<Packet>& packet) {
  const Ref<BattleSetupInfo> info = packet->payloadObj0.record<BattleSetupInfo>();
  const RecordList<QuizData> quizzes = packet->payloadObj1.records<QuizData>();
  // There may be fewer quizzes than slots: with three quizzes, slots 0 to 2 are filled and slot 3
  // stays null.
  for (int i = 0; i < NUM_QUIZ_SLOTS; ++i) choosableQuizzes[static_cast<std::size_t>(i)] = quizzes.getOr(i);
  // The models come first, then the battle screen that shows them; the reveal waits for that
  // screen to call back.
  setupBattleSetupInfo(info);
  uiLayer->initAtBattle(bind(&QuestScene::revealBattle));
}

void QuestScene::revealBattle() {
  if (talking) {
    // Polls rather than waiting for an event: if the talk ends 2 s after the first check, the
    // checks at 0.8 and 1.6 s still wait and the one at 2.4 s goes on.
    juggler->delayCall(bind(&QuestScene::revealBattle), TALK_CHECK_DELAY);
    return;
  }
  Engine::hideLoadingTips();
  Juggler::global().delayCall(bind([this] {
                                Engine::openTransition({}, TransitionEffect::TYPE_WIPE, true);
                                juggler->delayCall(
                                    bind([this] {
                                      uiLayer->startBattlePlayer();
                                      if (const Ref<QuizBackgroundUI>& background = uiLayer->getQuizBackground()) {
                                        background->showQuizBackground();
                                      }
                                    }),
                                    PARTY_DELAY);
                                juggler->delayCall(bind([this] {
                                                     // Tested because sendPacket without a connection
                                                     // would re-enter the quest instead of sending
                                                     // nothing.
                                                     if (socketConnector) {
                                                       // Raised before the send, so that it already holds
                                                       // when the server's answer is handled.
                                                       battleReadySent = true;
                                                       sendPacket(PacketUtil::create(P::QUEST_C_BATTLE_READY));
                                                     }
                                                   }),
                                                   BATTLE_READY_DELAY);
                                juggler->delayCall(bind([this] { uiLayer->showEnemies(); }), ENEMIES_DELAY);
                              }),
                              REVEAL_DELAY);
}

void QuestScene::onStartBattle(const Ref<Packet>& packet) {
  // The battle's run-time fonts draw plainly until the result.
  PartialBitmapFont::setForceHighQuality(false);
  // Takes down the sign that onStart put up.
  Engine::hideLoading(0);
  stopCheckConnection();
  battleStartTaken = true;
  const std::int32_t rarity = packet->payloadInt.getOr(0);
  // A rarity that the table does not list gives a wait of 0, and then no rare enemy is announced.
  const std::int32_t wait = GameSetting::rule()->rareEnemyApperPerformanceTime.getOr(rarity);
  playBattleMusic();
  // A wait of 2000 shows the rare enemy at 1.25 s and starts the enemies at 3.25 s; with a wait of
  // 0 they start at about 1.25 s.
  juggler->delayCall(bind([this, wait] {
                       if (wait > 0) uiLayer->showRareEnemyApperPerformance();
                       juggler->delayCall(bind([this] {
                                            uiLayer->startBattleEnemies(1);
                                            if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
                                              voices->playLeaderVoice(*getMyPlayerModel(),
                                                                      BookDef::BATTLE_SITUATION_START);
                                            }
                                            uiLayer->showQuestStart();
                                            // Every player's passive abilities are announced
                                            // before the first phase begins, which is the last
                                            // step of the opening.
                                            for (const Ref<PlayerModel>& player : positionPlayerModels) {
                                              uiLayer->notifyPerformAbilityAtStart(player->getPlayerIndex(),
                                                                                   player->getPassiveAbilities());
                                            }
                                            // A watcher's observer is left as it was; a player's
                                            // is switched on just before the first phase.
                                            if (connectionObserver && !galleryMode)
                                              connectionObserver->setEnabled(true);
                                            changePhase(Phase::PHASE_QUIZ_CHOICE);
                                          }),
                                          std::max(0, wait) / 1000.0);
                     }),
                     START_PERFORMANCE_DELAY);
}

void QuestScene::onFinishBattle(const Ref<Packet>& packet) {
  const bool victory = packet->payloadInt.getOr(0) == 1;
  // Raised before the other steps, so that a skill packet that arrives later is applied without
  // starting a movie.
  battleFinished = true;
  // Comes before the phases are hidden, because it may still perform a skill and so change the
  // phase.
  endSkillMovieForFinish();
  uiLayer->setPhaseVisible(false);
  uiLayer->finishBattleUI(victory);
  uiLayer->finishTimeAttack(packet->payloadInt.getOr(1));
  // Silences what is playing now; the lose voice starts half a second later and is not cut off by
  // this.
  BattleVoiceManager::stopAll();
  if (delayedPacketObserver) delayedPacketObserver->setEnabled(false);
  if (connectionObserver) connectionObserver->setEnabled(false);
  stopCheckConnection();
  juggler->delayCall(bind([this, victory] {
                       // The own model is looked up in the party, so there must be one: a battle
                       // can finish before its set-up.
                       if (!victory && !positionPlayerModels.empty()) {
                         if (BattleVoiceManager* voices = BattleVoiceManager::getInstance()) {
                           voices->playLeaderVoice(*getMyPlayerModel(), BookDef::BATTLE_SITUATION_LOSE);
                         }
                       }
                       if (!victory) {
                         // This wait is nested in the first: the lose voice comes at 0.5 s and the
                         // party falls still at 1.5 s after the packet.
                         juggler->delayCall(bind([this] {
                                              if (const Ref<PlayerGroupUI>& party = uiLayer->getPlayerGroup()) {
                                                party->onAllDead();
                                              }
                                            }),
                                            ALL_DEAD_DELAY);
                       }
                       uiLayer->removeEnterFrame();
                       uiLayer->hideCollaboQuizTitle();
                       uiLayer->hideSkillList();
                       proxy->finish();
                       if (collaboQuizCountdown) uiLayer->finishCollaboCountdownTimer();
                       Engine::hideLoading(0);
                     }),
                     FINISH_DELAY);
}

// Cuts a running skill movie short when the battle ends. The kept performance is still carried
// out, so its damage or healing is not lost; performSkill then ends the movie mode itself. Without
// a kept performance the status bar must be brought back here.
void QuestScene::endSkillMovieForFinish() {
  if (!isInSkillMoviePhase()) return;
  // Its phase had hidden the field behind the movie, which the end's own steps stop with the cut-in.
  finishOverwrapPhase();
  if (skillPerformanceCallback) {
    // An empty argument list means that the performance has no phase to restore.
    std::exchange(skillPerformanceCallback, nullptr)({});
  } else if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) {
    bar->finishMovieMode();
  }
}

void QuestScene::onSkillPerformed(const Ref<Packet>& packet) {
  Logger::debug("QUEST_S_COLLABO_FINISH");
  const std::int32_t ownerIndex = intAt(*packet, 0);
  // With -1 in front the entries shift by one: {-1, 2, 1} says that skill 1 of player 2 came to
  // nothing, while {2, 1} says that it was performed.
  if (ownerIndex == -1) {
    // The skill came to nothing; its owner's cooldown starts all the same.
    if (skillByEnemy) return;
    // Stands before the owner test, because a waiting client needs the phase back no matter whose
    // skill it was.
    if (waitingForCollaboQuiz) sendPacket(PacketUtil::create(P::QUEST_C_REQUEST_RESTORE_PHASE));
    if (intAt(*packet, 1) != getMyPlayerIndex()) return;
    const Ref<SkillBook> book = getMyPlayerModel()->getSkillBook(intAt(*packet, 2));
    const bool skips = book && book->getSkillDef() && book->getSkillDef()->skipCollaboQuiz;
    if (const Ref<PlayerMyselfUI> own = ownPanel(*uiLayer)) own->startSkillCooldownTimer(-1, skips);
    return;
  }
  const std::int32_t skillIndex = intAt(*packet, 1);
  // The same index names an enemy or a player, depending on skillByEnemy. An enemy has one skill,
  // so the skill index counts only for a player.
  const Ref<SkillDef> skillDef = skillByEnemy ? getEnemyModel(ownerIndex)->getSkillDef()
                                              : getPlayerModel(ownerIndex)->getSkillBook(skillIndex)->getSkillDef();
  if (!skillDef) throw ResponseMismatchError("QUEST_S_SKILL_PERFORMED names a skill that its owner lacks");
  const Value results = packet->payloadObj0;
  // The performance is kept, not run: a restore packet or the battle's end may take it out later.
  // Everything but the scene is captured by value, since the packet's handling is over by then.
  skillPerformanceCallback = [this, ownerIndex, skillIndex, skillDef, results](const PhaseArgs& restore) {
    performSkill(ownerIndex, skillIndex, skillDef, results, restore);
  };
  if (waitingForCollaboQuiz) {
    // A waiting client gets no movie. It asks for the current phase, and onRestorePhase then plays
    // the performance kept above.
    sendPacket(PacketUtil::create(P::QUEST_C_REQUEST_RESTORE_PHASE));
    return;
  }
  // After the battle's end no movie starts: the blow lands at once under the end's banner.
  if (skillDef->chanceQuizSkill || skillDef->skipCollaboQuiz || battleFinished) {
    // Emptied before the call, so that a later restore packet cannot perform the same skill twice.
    const auto perform = std::exchange(skillPerformanceCallback, nullptr);
    perform({});
    return;
  }
  uiLayer->moveCenterPlayerAndEnemyUIWithQuizBg();
  if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->startMovieMode();
  // The idle phase goes underneath and the movie on top as the overlay.
  changePhase(Phase::PHASE_DUMMY);
  startOverwrapPhase(Phase::PHASE_SKILL_MOVIE, {ownerIndex, skillIndex, results});
}

// Settles a skill and starts its performance: first the cooldowns, then the reward for a party
// quiz, then the phases. The given restore arguments are not read here but passed on to the
// performance, which gets the results as they came from the server.
void QuestScene::performSkill(std::int32_t ownerIndex, std::int32_t skillIndex, const Ref<SkillDef>& skillDef,
                              const Value& results, const PhaseArgs& restore) {
  if (const Ref<StatusBarUI>& bar = uiLayer->getStatusBarUI()) bar->finishMovieMode();
  if (skillByEnemy) {
    if (const Ref<EnemyGroupUI>& enemies = uiLayer->getEnemyGroup()) enemies->startEnemySkillTimer(ownerIndex);
  } else {
    const Ref<PlayerModel> owner = getPlayerModel(ownerIndex);
    const bool own = ownerIndex == getMyPlayerIndex();
    if (own) owner->getSkillBook(skillIndex)->useSkill();
    // For another player's skill neither the skill book nor a cooldown is touched here.
    if (own) {
      if (const Ref<PlayerMyselfUI> panel = ownPanel(*uiLayer))
        panel->startSkillCooldownTimer(-1, skillDef->skipCollaboQuiz);
    }
    // A skill without a party quiz brings no reward. Otherwise everyone but the owner gains
    // points: in a party of four with owner 1, players 0, 2 and 3 do, and those of them who have
    // fallen also come closer to their revival.
    if (!skillDef->skipCollaboQuiz) {
      const auto& rule = *GameSetting::rule();
      for (const Ref<PlayerModel>& player : positionPlayerModels) {
        if (!player || player->getPlayerIndex() == ownerIndex) continue;
        player->addSkillPoint(rule.collaboQuizCorrectIncreaseSkillPoint);
        if (player->isAlive()) continue;
        player->advanceRevivalCount(rule.collaboQuizCorrectAdvanceRevivalCount);
        if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(player->getPlayerIndex()))
          panel->onRevivalCountdownChanged();
      }
      // The others' panels show their reward at once; the own one counts it up once the skill's effect has played.
      for (const Ref<PlayerModel>& player : positionPlayerModels) {
        // This loop leaves out the own player and not the owner, so the panel of an owner who is
        // somebody else is refreshed too.
        if (!player || player->getPlayerIndex() == getMyPlayerIndex()) continue;
        if (const Ref<PlayerUI> panel = uiLayer->getPlayerUI(player->getPlayerIndex())) panel->onSkillPointChanged();
      }
      // The rule is in milliseconds and the juggler counts seconds: a wait of 1500 gives 1.5 + 0.4
      // = 1.9 s.
      juggler->delayCall(bind([this] {
                           if (const Ref<PlayerMyselfUI> panel = ownPanel(*uiLayer)) panel->onSkillPointChanged(true);
                         }),
                         rule.skillEffectWaitTime * 0.001 + OWN_REWARD_COUNT_DELAY);
      uiLayer->updateSkillConditions();
    }
  }
  if (skillDef->skipCollaboQuiz) {
    // Another player's skill, or an enemy's, must not pull this player out of a question, so only
    // the own skill goes back to the choice.
    if (!skillByEnemy && ownerIndex == getMyPlayerIndex()) changePhase(Phase::PHASE_QUIZ_CHOICE);
  } else {
    // After a party quiz the phase underneath idles until the performance is done.
    changePhase(Phase::PHASE_DUMMY);
  }
  // The old overlay, such as the movie, ends before the performance takes its place.
  finishOverwrapPhase();
  startOverwrapPhase(Phase::PHASE_SKILL_PERFORMANCE, {ownerIndex, skillIndex, results, skillByEnemy, restore});
  // Back to no skill, now that the performance has its own copy of the index.
  collaboQuizSkillIndex = -1;
}

void QuestScene::onRestorePhase(const Ref<Packet>& packet) {
  const std::int32_t delay = getHandlingDelay(*packet);
  const bool answerPhase = intAt(*packet, 0) == P::PHASE_QUIZ_ANSWER;
  const bool success = packet->payloadInt.getOr(1, 0) != 0;
  const Ref<QuizData> quiz = answerPhase ? packet->payloadObj0.record<QuizData>() : nullptr;
  // Without a list of wrong options none is disabled.
  const IntList incorrect = packet->payloadObj1.isInts() ? packet->payloadObj1.ints() : IntList();
  // Thrown before any flag or phase has changed, so a bad packet leaves the scene as it was.
  if (answerPhase && !quiz) throw ResponseMismatchError("QUEST_S_RESTORE_PHASE names the answer phase without a quiz");
  Logger::debug("QUEST_S_RESTORE_PHASE {} success={}", intAt(*packet, 0), success);
  const auto& rule = *GameSetting::rule();
  waitingForRestore = false;
  // A skill that came off holds the enemies back while its performance plays.
  if (const Ref<EnemyGroupUI>& enemies = uiLayer->getEnemyGroup(); success && enemies) {
    // The two waits add up: 1500 and 1000 hold the enemies for 2500 ms.
    enemies->startEnemyBlockTimer(rule.skillEffectWaitTime + rule.skillPerformanceEnemyWaitTime);
  }
  bool resumedPerformance = false;
  if (waitingForCollaboQuiz) {
    // The way back for a client that waited out the quiz: end the wait, enter the choice, then let
    // the proxies run and ask the server for the elapsed time of a time attack.
    const auto back = [this] {
      endWaitingForCollaboQuiz();
      changePhase(Phase::PHASE_QUIZ_CHOICE);
      proxy->delegateAll();
      updateTimeAttack();
    };
    if (!success) {
      // A failed skill must not be performed by some later packet.
      skillPerformanceCallback = nullptr;
      back();
      return;
    }
    if (!skillPerformanceCallback) {
      // The skill succeeded but its packet did not reach this client, so there is nothing to play.
      // It waits for twice the effect's length, 3 s for a rule of 1500, and then takes the plain
      // way back.
      getSceneJuggler().delayCall(bind([back] { back(); }), 2 * rule.skillEffectWaitTime * 0.001);
      return;
    }
    // The skill that the party's quiz played off has struck or healed on the server: its figures land here as well,
    // through its performance below, or the client would show the party and the enemies as they stood before it until
    // the next restart. The performance ends in the turns, as the way back does.
    endWaitingForCollaboQuiz();
    resumedPerformance = true;
  }
  if (success && skillPerformanceCallback) {
    // Idles underneath until the performance enters the phase given in the restore arguments.
    changePhase(Phase::PHASE_DUMMY);
    PhaseArgs restore;
    if (answerPhase) {
      currentQuiz = quiz;
      // The phase comes first, then its arguments in the order used by the direct change below.
      // std::any is read back by exact type, so the constant is stored as std::int32_t.
      restore = {std::int32_t{Phase::PHASE_QUIZ_ANSWER}, delay, quiz, incorrect};
    } else {
      restore = {std::int32_t{Phase::PHASE_QUIZ_CHOICE}};
    }
    const auto perform = std::exchange(skillPerformanceCallback, nullptr);
    perform(restore);
    // A returning client still owes the last two steps of the way back; a client that was there
    // throughout does not.
    if (resumedPerformance) {
      proxy->delegateAll();
      updateTimeAttack();
    }
    return;
  }
  // A failure, or a success with no performance kept: straight back to the named phase.
  finishOverwrapPhase();
  if (answerPhase) {
    // Set before the phase changes, so that the scene and the new phase hold the same quiz from
    // the start.
    currentQuiz = quiz;
    changePhase(Phase::PHASE_QUIZ_ANSWER, {delay, quiz, incorrect});
  } else {
    changePhase(Phase::PHASE_QUIZ_CHOICE);
  }
}

}  // namespace vyx
