/*
 * Takes a finished battle from its result packet to the result phase: the end banner plays, the
 * transition closes, the phase's load runs behind it, and a talk may follow. Each step starts the
 * next from its callback and hands on the result info, the talk and whether the battle was
 * resumed. The resumed, talkless and talk paths all end in changeToResultPhase.
 */
#include <algorithm>

#include "base/Clock.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/quest/Phase.h"
#include "scene/quest/QuestScene.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/result/ResultCredit.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundEffectConstants.h"
#include "sound/SoundManager.h"
#include "ui/Navigator.h"

namespace vyx {
namespace {

/// The result shows no sooner than this after its load began, in seconds.
constexpr double MIN_RESULT_LOAD_TIME = 1.5;
/// A load this long may have outlasted the party's room on the server, which a detail request keeps.
constexpr double SLOW_RESULT_LOAD_TIME = 10;

}  // namespace

void QuestScene::processChangeToResult(const Ref<Packet>& packet, const Ref<QuestResult>& response) {
  const Ref<ResultInfo> info = ResultCredit::takeResult(*packet, *response);
  // Only the presence of this record counts: it suppresses the talk below and later makes
  // playResultTalk set the resume state.
  const Ref<BattleSetupInfo> resumedSetup = packet->payloadObj0.as<BattleSetupInfo>();
  uiLayer->hideHurryUp();
  if (overwrapPhase) uiLayer->finishSkillCutin(false);
  // Must precede the branch below, since a defeat starts endless music that this call would
  // otherwise stop.
  SoundManager::stopMusic();
  if (info->isVictory()) {
    SoundManager::playEffect(SoundEffectConstants::BATTLE_WIN);
  } else {
    SoundManager::playMusic(SoundEffectConstants::BATTLE_LOSE, SoundManager::ENDLESS);
  }
  const Ref<TalkDef> talk = (talkDisabled || resumedSetup) ? nullptr : response->resultTalkDef;
  uiLayer->showQuestFinish(info->isVictory(), bind([this, info, talk, resumedSetup] {
                             if (socketConnector) socketConnector->init();
                             Engine::showLoading(this);
                             Engine::closeTransition(bind([this, info, talk, resumedSetup] {
                                                       loadResultPhase(info, talk, resumedSetup != nullptr);
                                                     }),
                                                     TransitionEffect::TYPE_WIPE);
                           }));
  // The gains are credited at once, while the banner plays; the record keeps what came before.
  ResultCredit::applyGains(*response);
}

void QuestScene::loadResultPhase(const Ref<ResultInfo>& info, const Ref<TalkDef>& talk, bool resumed) {
  // Under the closed transition the fight is over: what only it shows makes room for the result.
  uiLayer->releaseFightEffects();
  auto resultQueue = make<TaskQueue>();
  const std::int64_t started = Clock::millis();
  phaseList[Phase::PHASE_RESULT]->setupForTask(resultQueue);
  // Registered before startTask, so no progress can arrive without a handler; values below 1 are
  // partial and ignored.
  resultQueue->registerOnProgress(bind([this, info, talk, resumed, started](double progress) {
    if (progress < 1) return;
    const double loadTime = static_cast<double>(Clock::millis() - started) / 1000;
    if (loadTime >= SLOW_RESULT_LOAD_TIME) {
      // The answer is dropped and the result does not wait for it.
      HttpConnector::main().sendRequest(PacketUtil::createWithInt(VyxServletConstants::GENERAL_DETAIL_MATCHING_ROOM, 0),
                                        bindStatic([](const Value&) {}));
    }
    // Waits out the rest of the minimum: a load of 0.4 s leaves 1.1 s, while one of 3 s gives
    // -1.5, which is raised to 0.
    juggler->delayCall(bind([this, info, talk, resumed] { playResultTalk(info, talk, resumed); }),
                       std::max(0.0, MIN_RESULT_LOAD_TIME - loadTime));
  }));
  resultQueue->startTask();
}

void QuestScene::playResultTalk(const Ref<ResultInfo>& info, const Ref<TalkDef>& talk, bool resumed) {
  // The talk is already null for a resumed battle; this branch exists to set the state before the
  // phase changes.
  if (resumed) {
    resume = RESUME_RESUMED;
    changeToResultPhase(info);
    return;
  }
  if (!talk) {
    changeToResultPhase(info);
    return;
  }
  // The talk's scene is popped and the battle's layer, hidden for the talk, shown again only once
  // the closing wipe is done, so the swap happens under cover.
  Navigator::get().showTalk(talk, bind([this, info](const Ref<BaseScene>& talkScene) {
                              Engine::closeTransition(bind([this, info, talkScene] {
                                                        Engine::popScene(talkScene);
                                                        uiLayer->setVisible(true);
                                                        changeToResultPhase(info);
                                                      }),
                                                      TransitionEffect::TYPE_WIPE);
                            }),
                            bind([this] { uiLayer->setVisible(false); }), true, TransitionEffect::TYPE_WIPE, true,
                            true);
}

// Ends the loading sign that the banner's callback put up for this scene. The font flag is static,
// so it stays set beyond this scene unless something resets it.
void QuestScene::changeToResultPhase(const Ref<ResultInfo>& info) {
  PartialBitmapFont::setForceHighQuality(true);
  Engine::hideLoading(this);
  changePhase(Phase::PHASE_RESULT, {info});
}

}  // namespace vyx
