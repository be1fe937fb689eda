/*
 * Plays a skill's cut-in: start hides the battle UI, has the cut-in UI run the owner's movie, and
 * picks digit models and a label texture for damage or healing. A normal movie then waits
 * RESULT_DELAY, hands the skill's total to the count and joins the scene's juggler, which drives
 * advanceTime until the count is done. A small movie gets no digits and goes straight to the
 * result display. The starts counter ties each delayed callback to the start that scheduled it,
 * and finish brings the battle UI back.
 */
#include "scene/quest/phase/SkillMoviePhase.h"

#include "base/Logger.h"
#include "effects/skeleton/SkeletonModel.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "protocol/records/SkillRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/EnemyModel.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/model/SkillBook.h"
#include "scene/quest/phase/SkillPerformancePhase.h"
#include "scene/quest/ui/EnemyUI.h"
#include "scene/quest/ui/PlayerUI.h"
#include "scene/quest/ui/SkillCutinUI.h"

namespace vyx {
namespace {

/// The count and the skill's result display get ready once the movie has begun.
constexpr double RESULT_DELAY = 1;

// Gives null for an index past the end and also for an argument of another type, since any_cast on
// a pointer does not throw. The type must match exactly: a bool is not read as a std::int32_t.
template <class T>
const T* argAt(const QuestSceneControl::PhaseArgs& args, std::size_t index) {
  return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}

}  // namespace

void SkillMoviePhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(LAYOUT_NAME), bind(&SkillMoviePhase::onBuilt));
}

// The layout holds one group per digit place, named "0", "1" and so on; the name is also the index
// of its two models in the arrays.
void SkillMoviePhase::onBuilt(const Ref<BuiltLayout>& layout) {
  displayLayout = layout;
  powerSkitSprite = layout->root();
  for (std::size_t place = 0; place < SkillPowerCount::PLACES; ++place) {
    const Ref<Sprite> group = layout->get<Sprite>(std::to_string(place));
    numDamageModels[place] = DisplayTreeUtil::get<SkeletonModel>(*group, "dmg");
    numHealModels[place] = DisplayTreeUtil::get<SkeletonModel>(*group, "heal");
  }
  power = layout->get<Image>("power");
  powerGlow = layout->get<Image>("powerGlow");
}

void SkillMoviePhase::start(const QuestSceneControl::PhaseArgs& args) {
  const auto* owner = argAt<std::int32_t>(args, 0);
  const auto* skillIndex = argAt<std::int32_t>(args, 1);
  const auto* results = argAt<Value>(args, 2);
  QuestUILayer& ui = control->getUILayer();
  const Ref<SkillCutinUI>& cutin = ui.getSkillCutinUI();
  if (!owner || !skillIndex || !cutin) {
    Logger::warn("SkillMoviePhase started without its skill");
    return;
  }
  // Raised before anything is scheduled, so the lambdas below capture the new value and those of
  // an earlier start no longer match.
  ++starts;
  const bool small = cutin->isSmallMovie();
  ui.setEnemyUIMode(EnemyUI::MODE_HIDDEN);
  ui.setPlayerUIMode(PlayerUI::MODE_HIDDEN);
  ui.getBackgroundContainer()->setVisible(false);
  Ref<SkillDef> skill;
  // The skill index picks a skill only for a player; an enemy is asked for its skill without one.
  if (control->isSkillByEnemy()) {
    const Ref<EnemyModel> enemy = control->getEnemyModel(*owner);
    if (!enemy) throw std::runtime_error("the skill movie of an enemy that is not there");
    skill = enemy->getSkillDef();
    cutin->startSkitMovie(*enemy);
  } else {
    const Ref<PlayerModel> player = control->getPlayerModel(*owner);
    skill = player->getSkillBook(*skillIndex)->getSkillDef();
    cutin->startSkitMovie(*player, *skillIndex);
  }
  if (!skill) throw std::runtime_error("the skill movie of a skill that is not there");
  chooseKind(SkillPerformancePhase::isHeal(*skill));
  if (small) {
    ui.showSkillResult(true);
    return;
  }
  // Summed now, as results points into args, which need not outlive this call. Without results the
  // count runs to 0.
  const std::int32_t total = results ? SkillPerformancePhase::totalOf(*skill, *results) : 0;
  control->getSceneJuggler().delayCall(bind([this, total, start = starts] {
                                         if (!control || start != starts) return;
                                         showDamageDrumRoll(total);
                                         control->getUILayer().showSkillResult(false);
                                       }),
                                       RESULT_DELAY);
}

void SkillMoviePhase::chooseKind(bool heal) {
  if (!powerSkitSprite) return;
  // Copies the references, not the models, so currentModels shows and hides the same skeletons as
  // the array it came from.
  currentModels = heal ? numHealModels : numDamageModels;
  for (const Ref<SkeletonModel>& model : heal ? numDamageModels : numHealModels) model->setVisible(false);
  TextureCollector::loadTexture(heal ? "skillskit0@power_h" : "skillskit0@power",
                                bind([this, start = starts](const Ref<Texture>& texture) {
                                  // The texture can arrive after finish, a newer start or dispose,
                                  // and is then dropped. Testing power covers powerGlow too, as
                                  // onDispose clears both together.
                                  if (start != starts || !texture || !power) return;
                                  power->setTexture(texture);
                                  powerGlow->setTexture(texture);
                                }));
  TweenAnimator::startItself(powerSkitSprite, heal ? "heal" : "dmg");
}

void SkillMoviePhase::showDamageDrumRoll(std::int32_t total) {
  if (!powerSkitSprite) return;
  const Ref<SkillCutinUI>& cutin = control->getUILayer().getSkillCutinUI();
  // The movie has already run for RESULT_DELAY by now, so only the rest is left for the count: a
  // movie of 5 seconds leaves 4.
  count.begin(total, (cutin ? cutin->getMoviePlayTime() : 0) - RESULT_DELAY);
  for (const Ref<SkeletonModel>& model : currentModels) {
    // At alpha 0 the digits loop unseen; showStep raises a place to 1 once the count shows it.
    model->setAlpha(0);
    model->setVisible(true);
    model->changeAnimation("loop");
    model->show();
  }
  if (count.startDelay() <= 0) {
    startDrumRoll();
    return;
  }
  powerSkitSprite->setVisible(false);
  control->getSceneJuggler().delayCall(bind([this, start = starts] {
                                         if (control && start == starts) startDrumRoll();
                                       }),
                                       count.startDelay());
}

// Until the phase is in the juggler nothing advances the count, so a delayed roll loses none of
// its time.
void SkillMoviePhase::startDrumRoll() {
  powerSkitSprite->setVisible(true);
  control->getUILayer().getSkillContainer()->addChild(powerSkitSprite);
  TweenAnimator::startItself(powerSkitSprite, "start");
  control->getSceneJuggler().add(this);
}

void SkillMoviePhase::advanceTime(double dt) {
  const SkillPowerCount::Step step = count.advance(dt);
  if (!step.changed) return;
  showStep(step);
  if (!step.done) return;
  // Leaves the juggler before the closing tween, so a finished count is not advanced again and the
  // tween starts once.
  control->getSceneJuggler().remove(this);
  TweenAnimator::startItself(powerSkitSprite, "finish", false, bind(&SkillMoviePhase::onFinishTween));
}

// Each digit is a skin of the model: 7 selects the skin "7". Without restart a place keeps its
// running animation and changes only the skin; with it, "start" plays again and leads into "loop".
void SkillMoviePhase::showStep(const SkillPowerCount::Step& step) {
  for (std::size_t place = 0; place < SkillPowerCount::PLACES; ++place) {
    const SkillPowerCount::Place& shown = step.places[place];
    if (!shown.shown) continue;
    SkeletonModel& model = *currentModels[place];
    model.setAlpha(1);
    model.changeSkin(std::to_string(shown.digit));
    if (!shown.restart) continue;
    model.changeAnimation("start");
    model.appendAnimation("loop");
  }
}

void SkillMoviePhase::onFinishTween() {
  for (const Ref<SkeletonModel>& model : currentModels) {
    if (model && model->isShown()) model->hide();
  }
}

void SkillMoviePhase::finish() {
  if (!control) return;
  control->getSceneJuggler().remove(this);
  // Makes a waiting roll or texture stale; otherwise a movie cut short could put the phase back
  // into the juggler after its end.
  ++starts;
  QuestUILayer& ui = control->getUILayer();
  ui.getBackgroundContainer()->setVisible(true);
  if (powerSkitSprite) powerSkitSprite->removeFromParent();
  ui.setEnemyUIMode(EnemyUI::MODE_IDLING);
  ui.setPlayerUIMode(PlayerUI::MODE_NOT_TRIGGERABLE);
}

// currentModels shares its models with one of the two arrays, so it is only cleared. The null
// tests cover a phase whose layout was never built.
void SkillMoviePhase::onDispose() {
  for (const Models* models : {&numDamageModels, &numHealModels}) {
    for (const Ref<SkeletonModel>& model : *models) {
      if (model) model->dispose();
    }
  }
  if (power) power->dispose();
  if (powerGlow) powerGlow->dispose();
  numDamageModels = {};
  numHealModels = {};
  currentModels = {};
  power = powerGlow = nullptr;
  if (powerSkitSprite) powerSkitSprite->dispose();
  powerSkitSprite = nullptr;
  Phase::onDispose();
}

}  // namespace vyx
