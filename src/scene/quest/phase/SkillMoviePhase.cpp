#include "scene/quest/phase/SkillMoviePhase.h"

#include "base/Logger.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/SkillCutinUI.h"

namespace vyx {
namespace {

/// The skill's result display gets ready once the movie has begun.
constexpr double RESULT_DELAY = 1;

template <class T>
const T* argAt(const QuestSceneControl::PhaseArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace

void SkillMoviePhase::start(const QuestSceneControl::PhaseArgs& args) {
  const auto* owner = argAt<std::int32_t>(args, 0);
  const auto* skillIndex = argAt<std::int32_t>(args, 1);
  QuestUILayer& ui = control->getUILayer();
  const Ref<SkillCutinUI>& cutin = ui.getSkillCutinUI();
  if (!owner || !skillIndex || !cutin) {
    Logger::warn("SkillMoviePhase started without its skill");
    return;
  }
  const bool small = cutin->isSmallMovie();
  ui.setEnemyUIMode(EnemyUI::MODE_HIDDEN);
  ui.setPlayerUIMode(PlayerUI::MODE_HIDDEN);
  ui.getBackgroundContainer()->setVisible(false);
  if (control->isSkillByEnemy()) {
    const Ref<EnemyModel> enemy = control->getEnemyModel(*owner);
    if (!enemy) throw std::runtime_error("the skill movie of an enemy that is not there");
    cutin->startSkitMovie(*enemy);
  } else {
    cutin->startSkitMovie(*control->getPlayerModel(*owner), *skillIndex);
  }
  if (small) {
    ui.showSkillResult(true);
    return;
  }
  control->getSceneJuggler().delayCall(bind([this] {
                                         if (control) control->getUILayer().showSkillResult(false);
                                       }),
                                       RESULT_DELAY);
}

void SkillMoviePhase::finish() {
  if (!control) return;
  QuestUILayer& ui = control->getUILayer();
  ui.getBackgroundContainer()->setVisible(true);
  ui.setEnemyUIMode(EnemyUI::MODE_IDLING);
  ui.setPlayerUIMode(PlayerUI::MODE_NOT_TRIGGERABLE);
}

}  // namespace vyx
