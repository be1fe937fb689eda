#include <limits>

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/ResponseMismatchError.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/ItemRecords.h"
#include "scene/quest/QuestProxy.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PlayerGroupUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/TutorialProxy.h"
#include "sound/SoundManager.h"

namespace vyx {

// What the phases and widgets ask of the battle server for the player, and the effects that the client plays itself.

namespace {

/// The host's result of the player's choice. An answer without one of its results cannot be told from a refusal,
/// while the host may have taken the choice and wait for its answer: the player would choose again and again, and in
/// a guided quest, where no time runs out, for good.
std::int32_t choiceResult(const Packet& answer, std::string_view request) {
  const std::int32_t result = answer.payloadInt.getOr(0, std::numeric_limits<std::int32_t>::min());
  if (result < VyxPacketConstants::RESPONSE_PHASE_MISMATCH || result > VyxPacketConstants::RESPONSE_SUCCESS) {
    throw ResponseMismatchError(std::string(request) + (answer.payloadInt.hasIndex(0)
                                                            ? " answered " + std::to_string(result)
                                                            : std::string(" without a result")));
  }
  return result;
}

}  // namespace

bool QuestScene::beginChoice(const Ref<QuizData>& quiz, std::int32_t choiceIndex, ChooseQuizCallback& callback,
                             std::string_view request) {
  if (!quiz) {
    callback(VyxPacketConstants::RESPONSE_FAILURE, 0, nullptr, nullptr);
    return false;
  }
  chosenQuiz_gallery = quiz;
  chosenQuizIndex_gallery = choiceIndex;
  currentQuiz = nullptr;
  if (!galleryMode) return true;
  Engine::assertWithError(static_cast<bool>(callback), request, " callback was NULL");
  galleryChooseCallback = std::move(callback);
  return false;
}

void QuestScene::sendChooseQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) {
  Engine::assertWithTraceLog(isInQuizChoicePhase(), "sendChooseQuiz out of the quiz choice");
  const std::size_t slot = static_cast<std::size_t>(choiceIndex);
  Ref<QuizData> quiz;
  if (slot < choosableQuizzes.size()) quiz = choosableQuizzes[slot] ? choosableQuizzes[slot] : chosenQuizzes[slot];
  if (!beginChoice(quiz, choiceIndex, callback, "sendChooseQuiz")) return;
  // A card's choice, its answer and the phases around it leave their times in the log, where a card that went and
  // opened nothing can be told from a choice that never left.
  Logger::debug("QUEST_CS_CHOOSE_QUIZ slot={} sent", choiceIndex);
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_CHOOSE_QUIZ, choiceIndex),
             bind([this, slot, quiz, callback](const Ref<Packet>& answer) {
               const std::int32_t delay = getHandlingDelay(*answer);
               const std::int32_t result = choiceResult(*answer, "QUEST_CS_CHOOSE_QUIZ");
               Logger::debug("QUEST_CS_CHOOSE_QUIZ slot={} answered {}", slot, result);
               if (result == VyxPacketConstants::RESPONSE_SUCCESS) {
                 // The quiz is the one that the card showed at the tap, whatever came in since: the packets that
                 // are played before this answer may already have refilled the slot.
                 currentQuiz = quiz;
                 if (choosableQuizzes[slot]) chosenQuizzes[slot] = std::exchange(choosableQuizzes[slot], nullptr);
                 proxy->delegate(ProxyDef::TYPE_SELECT_QUIZ_JUST);
                 callback(result, delay, currentQuiz, answer->payloadObj0.ints());
                 return;
               }
               if (result == VyxPacketConstants::RESPONSE_PHASE_MISMATCH) {
                 Logger::info("QUEST_CS_CHOOSE_QUIZ RESPONSE_PHASE_MISMATCH");
               }
               callback(result, delay, nullptr, nullptr);
             }));
}

void QuestScene::sendChooseChanceQuiz(std::int32_t choiceIndex, ChooseQuizCallback callback) {
  Engine::assertWithTraceLog(isInQuizChoicePhase(), "sendChooseChanceQuiz out of the quiz choice");
  const Ref<PlayerModel> own = getMyPlayerModel();
  const Ref<QuizData> quiz = own->getChanceQuiz(choiceIndex);
  if (!beginChoice(quiz, choiceIndex, callback, "sendChooseChanceQuiz")) return;
  Logger::debug("QUEST_CS_CHOOSE_CHANCEQUIZ slot={} sent", choiceIndex);
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_CHOOSE_CHANCEQUIZ, choiceIndex),
             bind([this, choiceIndex, quiz, callback](const Ref<Packet>& answer) {
               const std::int32_t delay = getHandlingDelay(*answer);
               const std::int32_t result = choiceResult(*answer, "QUEST_CS_CHOOSE_CHANCEQUIZ");
               Logger::debug("QUEST_CS_CHOOSE_CHANCEQUIZ slot={} answered {}", choiceIndex, result);
               if (result == VyxPacketConstants::RESPONSE_PHASE_MISMATCH) return;
               if (result == VyxPacketConstants::RESPONSE_SUCCESS) {
                 getMyPlayerModel()->removeChanceQuiz(choiceIndex);
                 currentQuiz = quiz;
                 callback(result, delay, currentQuiz, answer->payloadObj0.ints());
                 return;
               }
               callback(result, delay, nullptr, nullptr);
             }));
}

void QuestScene::sendAnswerQuiz(std::int32_t optionIndex, AnswerQuizCallback callback) {
  if (galleryMode) {
    Engine::assertWithError(static_cast<bool>(callback), "sendAnswerQuiz callback was NULL");
    galleryAnswerCallback = std::move(callback);
    return;
  }
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_ANSWER_QUIZ, optionIndex),
             bind([callback](const Ref<Packet>& answer) {
               const std::int32_t judgement = answer->payloadInt.getOr(0, VyxPacketConstants::RESPONSE_FAILURE);
               if (judgement == VyxPacketConstants::RESPONSE_PHASE_MISMATCH) return;
               // A judgement that is none of the host's codes cannot be shown, and the screen would stand with the
               // question put aside and nothing to lead on: in a guided quest the guide's point would never come.
               if (judgement < VyxPacketConstants::RESPONSE_PHASE_MISMATCH ||
                   judgement > VyxPacketConstants::RESPONSE_QUIZ_SECOND_TIME) {
                 throw ResponseMismatchError("QUEST_CS_ANSWER_QUIZ judged " + std::to_string(judgement));
               }
               callback(judgement, answer->payloadInt.getOr(1, -1), answer->payloadInt.getOr(2, -1));
             }));
}

void QuestScene::sendJudge(std::int32_t judgement, Action callback) {
  if (!dynamic_cast<TutorialProxy*>(proxy.get())) {
    callback();
    return;
  }
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_JUDGE, judgement),
             bind([callback](const Ref<Packet>&) { callback(); }));
}

namespace {

QuestSceneControl::PacketCallback firstInteger(const QuestSceneControl::ResultCallback& callback) {
  return bindStatic([callback](const Ref<Packet>& answer) {
    callback(answer->payloadInt.getOr(0, VyxPacketConstants::RESPONSE_FAILURE));
  });
}

}  // namespace

void QuestScene::sendUseSkill(std::int32_t skillIndex, ResultCallback callback) {
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_USE_SKILL, skillIndex), firstInteger(callback));
}

void QuestScene::sendSkillTargetConfirm(std::int32_t targetIndex, ResultCallback callback) {
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_SKILL_TARGET_CONFIRM, targetIndex),
             firstInteger(callback));
}

void QuestScene::sendCancelSkill(ResultCallback callback) {
  sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_CS_CANCEL_SKILL), firstInteger(callback));
}

void QuestScene::sendChangeQuizChoicePhase(Action callback) {
  if (isAllPlayerDead() || isAllEnemyDead()) return;
  if (galleryMode) {
    galleryAnnounceCallback = std::move(callback);
    return;
  }
  sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_CS_CHANGE_QUIZ_CHOICE_PHASE),
             bind([callback](const Ref<Packet>&) { callback(); }));
}

void QuestScene::sendPlayEmotion(std::int32_t stampIndex) {
  // A stamp lives for a second on the screen; the log tells whether one that nobody saw went out at all.
  if (socketConnector && socketConnector->isConnected()) {
    Logger::debug("QUEST_C_EMOTION stamp={} sent", stampIndex);
    sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_C_EMOTION, stampIndex));
  } else {
    Logger::debug("QUEST_C_EMOTION stamp={} dropped: no battle connection", stampIndex);
  }
}

void QuestScene::useBattleItem(std::int32_t itemId, Action callback) {
  if (uiLayer->isInBattleItemColldown()) {
    callback();
    return;
  }
  sendPacket(PacketUtil::createWithInt(VyxPacketConstants::QUEST_CS_USE_BATTLE_ITEM, itemId),
             bind([this, itemId, callback](const Ref<Packet>& answer) {
               if (answer->payloadInt.getOr(0) == 1) {
                 UserDataWrapper::wrapper().useBattleItem(itemId);
                 uiLayer->startBattleItemCooldownTimer(GameSetting::rule()->battleItemCooldownTime);
                 SoundManager::playEffect("battle_item");
               }
               callback();
             }));
}

void QuestScene::purchaseAndUseBattleItem(std::int32_t itemId, Action callback) {
  if (uiLayer->isInBattleItemColldown()) {
    callback();
    return;
  }
  // The battle goes on whatever the purchase comes to: a refusal is told in its dialog over the battle.
  HttpConnector::main().sendRequestInPlace(
      PacketUtil::createWithInt(VyxServletConstants::QUEST_PURCHASE_AND_USE_BATTLE_ITEM, itemId),
      bind([this, itemId, callback](const Value& answer) {
        if (answer.getOr(0).integerOr(0) != 1) return callback();
        const Ref<BattleItemDef> item = GameSetting::getBattleItem(itemId);
        UserDataWrapper& player = UserDataWrapper::wrapper();
        const bool covered = !item || !item->price || player.hasItem(*item->price);
        if (covered && item && item->price) player.useItem(*item->price);
        uiLayer->startBattleItemCooldownTimer(GameSetting::rule()->battleItemCooldownTime);
        SoundManager::playEffect("battle_item");
        callback();
        // The server took a price that the client's purse does not hold: the counts differ, and its dialog says so.
        if (!covered) throw ResponseMismatchError("QUEST_PURCHASE_AND_USE_BATTLE_ITEM took more than the purse holds");
      }));
}

void QuestScene::processAttackSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex,
                                    std::int32_t damage, bool skipCollaboQuizByEnemy, std::int32_t damageEffectType) {
  if (damage == 0) return;
  if (targetPlayer) {
    const Ref<PlayerModel> target = getPlayerModel(opponentIndex);
    const bool wasAlive = target->isAlive();
    target->decreaseHp(damage);
    const Ref<PlayerUI> panel = uiLayer->getPlayerUI(opponentIndex);
    const auto hit = [panel, damage] {
      if (panel) panel->onAttacked(damage, 1, true);
    };
    if (wasAlive && !target->isAlive() && skipCollaboQuizByEnemy && opponentIndex == getMyPlayerIndex()) {
      uiLayer->processMyPlayerDieSkit(bindStatic(hit));
    } else {
      hit();
    }
    if (const Ref<PlayerGroupUI>& party = uiLayer->getPlayerGroup()) party->onAttackSkill(true);
    return;
  }
  const Ref<EnemyModel> enemy = getEnemyModel(opponentIndex);
  if (!enemy) throw ResponseMismatchError("a skill hit an enemy that the battle lacks");
  enemy->decreaseHp(damage);
  const std::int32_t job = skillByEnemy ? 0 : getPlayerModel(ownerIndex)->getPlayerJob();
  if (const Ref<EnemyUI> view = uiLayer->getEnemyUI(opponentIndex)) view->onAttacked(damage, job, damageEffectType, 1);
  if (const Ref<PlayerGroupUI>& party = uiLayer->getPlayerGroup()) party->onAttackSkill(false);
}

void QuestScene::processHealingSkill(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex,
                                     std::int32_t healing, bool skipPerformance) {
  if (healing == 0) return;
  if (targetPlayer) {
    getPlayerModel(opponentIndex)->increaseHp(healing);
    uiLayer->notifyGiveHealingToPlayer(ownerIndex, opponentIndex, healing, skipPerformance);
  } else {
    getEnemyModel(opponentIndex)->increaseHp(healing);
    uiLayer->notifyGiveHealingToEnemy(opponentIndex, healing, skipPerformance);
  }
}

void QuestScene::processChanceQuiz(bool targetPlayer, std::int32_t ownerIndex, std::int32_t opponentIndex) {
  if (targetPlayer) uiLayer->notifyGiveChanceQuizToPlayer(ownerIndex, opponentIndex);
}

}  // namespace vyx
