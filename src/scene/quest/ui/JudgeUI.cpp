/*
 * Shows one of five judgement groups, with its sound, and takes it off again. The show methods
 * fill in the texts and pass their group to play, which starts it and, with autoHide, schedules
 * end on the scene juggler. end plays the closing tween, whose callback hides the group. Without
 * autoHide a group stays until hideCorrect, hideIncorrect or hideJudge.
 */
#include "scene/quest/ui/JudgeUI.h"

#include <cstdio>

#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

// Values of the chance quiz's type that fillBonus tells apart. Any other type shows the bonus
// label with no icon or points.
constexpr std::int32_t CHANCE_ATTACK = 1;
constexpr std::int32_t CHANCE_HEAL = 10;
constexpr std::int32_t CHANCE_BUFF = 30;

}  // namespace

JudgeUI::JudgeUI(Ref<Sprite> display, QuestSceneControl* control) : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  correctGroup = DisplayTreeUtil::get<Sprite>(root, "CorrectGroup");
  chain = DisplayTreeUtil::get<DisplayObject>(root, "chain");
  chainNum = DisplayTreeUtil::get<ColorTextField>(*correctGroup, "chainnum");
  const auto effect = DisplayTreeUtil::get<Sprite>(*correctGroup, "effectSprite");
  statusIcon = DisplayTreeUtil::get<Image>(*effect, "status");
  label = DisplayTreeUtil::get<ColorTextField>(*effect, "label");
  point = DisplayTreeUtil::get<ColorTextField>(*effect, "point");
  damageUp = DisplayTreeUtil::get<DisplayObject>(*effect, "damageup");
  heal = DisplayTreeUtil::get<DisplayObject>(*effect, "heal");
  incorrectGroup = DisplayTreeUtil::get<Sprite>(root, "IncorrectGroup");
  timeupGroup = DisplayTreeUtil::get<Sprite>(root, "TimeupGroup");
  collaboSuccess = DisplayTreeUtil::get<Sprite>(root, "CollaboSuccess");
  collaboFailure = DisplayTreeUtil::get<Sprite>(root, "CollaboFailure");
  playerNumSprite = DisplayTreeUtil::get<Sprite>(root, "playernumSprite");
  playerNum = DisplayTreeUtil::get<ColorTextField>(root, "playernum");
  for (const Ref<Sprite>& group : {correctGroup, incorrectGroup, timeupGroup, collaboSuccess, collaboFailure}) {
    group->setVisible(false);
  }
}

void JudgeUI::showCorrect(double time, std::int32_t consecutive, const QuizData& quiz, bool autoHide) {
  // A chain counts from two in a row; a single correct answer hides it.
  if (consecutive > 1) chainNum->setText(std::to_string(consecutive));
  chain->setVisible(consecutive > 1);
  fillBonus(quiz);
  play(correctGroup, time, autoHide);
  SoundManager::playEffect("quiz_correct");
}

// Picks one of three bonuses, in this order: revival for a player who is down, the chance quiz's
// bonus, or the damage rate by difficulty. The parts are hidden first because the group is reused
// and each case shows just its own.
void JudgeUI::fillBonus(const QuizData& quiz) {
  for (const Ref<DisplayObject>& part : std::initializer_list<Ref<DisplayObject>>{point, statusIcon, damageUp, heal}) {
    part->setVisible(false);
  }
  const Ref<PlayerModel> me = control->getMyPlayerModel();
  const Ref<ChanceQuizParam>& chance = quiz.chanceQuizParam;
  // Checked before the chance quiz, so a player who is down sees the revival points even then; a
  // chance quiz merely selects the other points text.
  if (!me->isAlive()) {
    label->setText(GameSetting::getUIText("quiz.result.revival"));
    point->setText(GameSetting::getUIText(chance ? "quiz.result.point.two" : "quiz.result.point.one"));
    point->setVisible(true);
  } else if (chance) {
    label->setText(GameSetting::getUIText("quiz.result.bonus"));
    if (chance->type == CHANCE_ATTACK) {
      damageUp->setVisible(true);
    } else if (chance->type == CHANCE_HEAL) {
      heal->setVisible(true);
    } else if (chance->type == CHANCE_BUFF) {
      std::int32_t type = -1;
      // The first status effect decides the icon. The first appendix counts just when there are no
      // status effects, and it also changes the label to the removal text.
      if (!chance->statusEffects.empty()) {
        type = chance->statusEffects[0]->type;
      } else if (!chance->appendixes.empty()) {
        type = chance->appendixes[0]->triggerStatusType;
        label->setText(GameSetting::getUIText("quiz.result.remove"));
      }
      const Ref<Texture> texture = control->getUILayer().getStatusEffectTexture(type);
      // Without a texture the icon stays hidden, as set at the top, and the label stands alone.
      if (texture) {
        statusIcon->setTexture(texture);
        statusIcon->setVisible(true);
      }
    }
  } else {
    const RuleDef& rule = *GameSetting::rule();
    // A difficulty missing from the rule's list counts as 100 percent. The rate is written with
    // one decimal: 130 becomes "1.3" and 100 becomes "1.0".
    const std::int32_t rate = rule.difficultyAttackPercents.getOr(VyxUtil::getQuizDifficulty(quiz.correctPercent), 100);
    char text[32];
    // The longest result for a 32-bit rate, "-21474836.5", is 11 characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.1f", rate / 100.0);
    label->setText(GameSetting::getUIText("quiz.result.damage"));
    point->setText(GameSetting::getUIText("quiz.result.cross") + text);
    point->setVisible(true);
  }
}

void JudgeUI::showIncorrect(double time, bool autoHide) {
  play(incorrectGroup, time, autoHide);
  SoundManager::playEffect("quiz_incorrect");
}

void JudgeUI::showTimeup(double time) {
  play(timeupGroup, time, true);
  SoundManager::playEffect("quiz_incorrect");
}

void JudgeUI::showCollaboSuccess(double time, std::int32_t correctNum) {
  // With no correct answers the number is tweened away instead of showing 0.
  if (correctNum > 0) {
    playerNum->setText(std::to_string(correctNum));
    TweenAnimator::startItself(playerNumSprite, "set");
  } else {
    TweenAnimator::startItself(playerNumSprite, "hide");
  }
  play(collaboSuccess, time, true);
  SoundManager::playEffect("quiz_collabo_correct");
}

void JudgeUI::showCollaboFailure(double time) {
  play(collaboFailure, time, true);
  SoundManager::playEffect("quiz_collabo_incorrect");
}

void JudgeUI::hideCorrect() {
  end(correctGroup);
}

void JudgeUI::hideIncorrect() {
  end(incorrectGroup);
}

// Skips the closing tweens that end would play, so the groups vanish at once.
void JudgeUI::hideJudge() {
  for (const Ref<Sprite>& group : {correctGroup, incorrectGroup, timeupGroup, collaboSuccess, collaboFailure}) {
    group->setVisible(false);
    TweenAnimator::finishItself(group);
  }
}

void JudgeUI::play(const Ref<Sprite>& group, double time, bool autoHide) {
  group->setVisible(true);
  TweenAnimator::startItself(group, "start");
  // The rule's time is in milliseconds and the juggler takes seconds: 1500 becomes 1.5.
  if (time < 0) time = GameSetting::rule()->normalQuizJudgeTime / 1000.0;
  if (autoHide) {
    Sprite* target = group.get();
    control->getSceneJuggler().delayCall(bind([this, target] { end(Ref<Sprite>(target)); }), time);
  }
}

void JudgeUI::end(const Ref<Sprite>& group) {
  // The delayed call from play can arrive when the display is already gone.
  if (!displaySprite) return;
  // The correct group closes with a tween of another name than the other four.
  const std::string_view name = group == correctGroup ? "hide" : "finish";
  Sprite* target = group.get();
  // The group must stay visible while the closing tween runs, so it is hidden in the callback.
  TweenAnimator::startItselfWithoutFinish(group, name, false, bind([target](DisplayObject&) {
                                            TweenAnimator::finishItself(Ref<Sprite>(target));
                                            target->setVisible(false);
                                          }));
}

void JudgeUI::onDispose() {
  for (const Ref<Sprite>& group : {correctGroup, incorrectGroup, timeupGroup, collaboSuccess, collaboFailure}) {
    // Done ahead of the base class's disposal, because the callbacks given to these tweens touch
    // the groups.
    if (group) TweenAnimator::finishItself(group);
  }
  QuestUIBase::onDispose();
}

}  // namespace vyx
