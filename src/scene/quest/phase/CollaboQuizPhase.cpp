#include "scene/quest/phase/CollaboQuizPhase.h"

#include "data/master/GameSetting.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/records/QuizRecords.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/EngineCore.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/text/PartialBitmapFont.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

template <class T>
T argument(const QuestSceneControl::PhaseArgs& args, std::size_t index, T fallback = {}) {
  if (index >= args.size()) return fallback;
  if (const T* value = std::any_cast<T>(&args[index])) return *value;
  return fallback;
}

}  // namespace

void CollaboQuizPhase::start(const QuestSceneControl::PhaseArgs& args) {
  quizOwner = argument<bool>(args, 0);
  collaboQuizDef = argument<Ref<CollaboQuizDef>>(args, 1);
  skillDef = argument<Ref<SkillDef>>(args, 2);
  delayTime = argument<std::int32_t>(args, 3);
  result = RESULT_UNSET;

  QuestUILayer& ui = control->getUILayer();
  ui.setPlayerUIMode(-1);
  ui.setEnemyUIMode(-1);
  ui.startCollaboPlayerGroup();
}

void CollaboQuizPhase::finish() {
  QuestUILayer& ui = control->getUILayer();
  if (result != RESULT_SUCCESS) ui.setEnemyUIMode(0);
  ui.finishCollaboPlayerGroup();
  ui.hideCollaboQuizTitle();

  if (const Ref<PartialBitmapFont> font = sharedBitmapFont) {
    // The global clock, which a phase change does not complete: the banners of the outcome still show it.
    Juggler::global().delayCall(bind([this, font] {
                                  PartialBitmapFont::unregisterBitmapFont(font, true);
                                  if (sharedBitmapFont == font) sharedBitmapFont = nullptr;
                                }),
                                result == RESULT_SUCCESS ? 2.5 : 1);
  }
}

void CollaboQuizPhase::prepareResult(std::int32_t code) {
  result = code;
  resultPareparedTime = EngineCore::now;
  if (code != RESULT_SUCCESS && !control->isSkillByEnemy())
    control->getPhaseJuggler().delayCall(bind(&CollaboQuizPhase::restorePhase), getResultRaminingTime());
  control->lockInputForPhase();
}

double CollaboQuizPhase::getResultRaminingTime() const {
  std::int32_t delay = 0;
  if (collaboQuizDef) {
    delay = result == RESULT_SUCCESS   ? collaboQuizDef->successDelayTime
            : result == RESULT_FAILURE ? collaboQuizDef->failureDelayTime
                                       : collaboQuizDef->timeoverDelayTime;
  }
  const double shown = static_cast<double>(EngineCore::now) - static_cast<double>(resultPareparedTime);
  return (delay - shown) * 0.001;
}

double CollaboQuizPhase::bannerTime(double time) const {
  if (time >= 0) return time;
  const Ref<GameDef>& def = GameSetting::def();
  return def && def->rule ? def->rule->normalQuizJudgeTime * 0.001 : 0;
}

void CollaboQuizPhase::showJudge(bool correct, double delay, std::int32_t correctNum) {
  control->getPhaseJuggler().delayCall(bind([this, correct, correctNum] {
                                         const double time = bannerTime(getResultRaminingTime() - 0.4);
                                         QuestUILayer& ui = control->getUILayer();
                                         if (correct) {
                                           ui.showJudgeCollaboSuccess(time, correctNum);
                                         } else {
                                           ui.showJudgeCollaboFailure(time);
                                         }
                                       }),
                                       delay);
}

void CollaboQuizPhase::showTimeover(double delay) {
  SoundManager::playEffect("quiz_timeup");
  control->getPhaseJuggler().delayCall(
      bind([this] { control->getUILayer().showJudgeTimeup(bannerTime(getResultRaminingTime() - 0.3)); }), delay);
}

void CollaboQuizPhase::restorePhase() {
  if (!control) return;
  control->getUILayer().finishSkillCutin(result == RESULT_SUCCESS);
  control->sendPacket(PacketUtil::create(VyxPacketConstants::QUEST_C_REQUEST_RESTORE_PHASE));
}

}  // namespace vyx
