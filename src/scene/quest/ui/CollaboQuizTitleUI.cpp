#include "scene/quest/ui/CollaboQuizTitleUI.h"

#include <algorithm>

#include "base/TaskQueue.h"
#include "data/master/GameSetting.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "protocol/records/QuizRecords.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/TypingTextField.h"

namespace vyx {
namespace {

/// The title of the n-th kind is "collaboQuizTitle_" followed by (n + 1) tens.
constexpr int TITLE_NUMBER_STEP = 10;

}  // namespace

CollaboQuizTitleUI::CollaboQuizTitleUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  card = DisplayTreeUtil::get<Sprite>(root, "sprite");
  collaboQuizName = DisplayTreeUtil::get<Image>(root, "collaboQuizName");
  light = DisplayTreeUtil::get<Image>(root, "light");
  heading = DisplayTreeUtil::get<Image>(root, "collaboQuiz");
  quizRule = DisplayTreeUtil::get<TypingTextField>(root, "QuizRule");
  white = DisplayTreeUtil::get<DisplayObject>(root, "white");
  enemySprite = DisplayTreeUtil::get<DisplayObject>(root, "enemySprite");
  white->setTouchable(false);
  titleTextures.assign(static_cast<std::size_t>(std::max(GameSetting::getCollaboQuizNum(), 0)), nullptr);
  card->setVisible(false);
  white->setVisible(false);
  enemySprite->setVisible(false);
}

std::string CollaboQuizTitleUI::pictureName(std::size_t slot) {
  if (slot == 0) return "collabo0@collaboQuiz";
  return "collabo0@collaboQuizTitle_" + std::to_string(slot * TITLE_NUMBER_STEP);
}

void CollaboQuizTitleUI::loadTexturesForTask(const Ref<TaskQueue>& queue) {
  for (std::size_t slot = 0; slot <= titleTextures.size(); ++slot) {
    const bool loaded = slot == 0 ? static_cast<bool>(headingTexture) : static_cast<bool>(titleTextures[slot - 1]);
    if (loaded) continue;
    TextureCollector::loadTextureForTask(
        queue, pictureName(slot), bind([this, slot](const Ref<Texture>& texture) { keepTexture(slot, texture); }));
  }
}

void CollaboQuizTitleUI::keepTexture(std::size_t slot, const Ref<Texture>& texture) {
  if (!texture) return;
  if (slot == 0) {
    headingTexture = texture;
  } else if (slot <= titleTextures.size()) {
    titleTextures[slot - 1] = texture;
  }
  applyTextures();
}

void CollaboQuizTitleUI::applyTextures() {
  if (shownType < 0) return;
  setTitle(heading, headingTexture);
  if (static_cast<std::size_t>(shownType) < titleTextures.size()) {
    const Ref<Texture>& title = titleTextures[static_cast<std::size_t>(shownType)];
    setTitle(collaboQuizName, title);
    setTitle(light, title);
  }
}

void CollaboQuizTitleUI::setTitle(const Ref<Image>& image, const Ref<Texture>& texture) {
  if (!texture || image->texture() == texture) return;
  image->setTexture(texture);
  image->readjustSize();
}

void CollaboQuizTitleUI::setupAndShow(const CollaboQuizDef& collaboQuizDef) {
  if (!control) return;
  enemySprite->setVisible(false);
  const bool byEnemy = control->isSkillByEnemy();
  quizRule->setText(collaboQuizDef.getDesc(control->isCollaboQuizOwnerOrTarget(), byEnemy));
  shownType = collaboQuizDef.type;
  applyTextures();
  // A quiz met without its loading, as on a resume, shows its pictures as soon as they arrive.
  loadTexturesForTask(TaskQueue::IMMEDIATE());
  card->setVisible(true);
  white->setVisible(true);
  TweenAnimator::startItself(displaySprite, "show");
  // A player's skill has a light backdrop; an enemy's keeps the dark one of its notice.
  if (!byEnemy) TweenAnimator::startItself(white, "player");
  control->getSceneJuggler().delayCall(
      bind([this] { quizRule->startText(GameSetting::rule()->collaboTitleTextSpeed); }), RULE_DELAY);
  if (!byEnemy) control->getUILayer().getFrontestContainer()->addChild(displaySprite);
}

void CollaboQuizTitleUI::moveCollaboQuizTitle() {
  TweenAnimator::startItself(displaySprite, "shift");
}

void CollaboQuizTitleUI::scaleChangeCollaboQuizTitle() {
  TweenAnimator::startItself(displaySprite, "scaledown");
}

void CollaboQuizTitleUI::hideCollaboQuizTitle() {
  card->setVisible(false);
  white->setVisible(false);
  enemySprite->setVisible(false);
  TweenAnimator::finishTween(displaySprite);
  if (control && displaySprite->parent() == control->getUILayer().getFrontestContainer().get()) {
    displaySprite->removeFromParent();
  }
}

void CollaboQuizTitleUI::hideCollaboQuizTitleBackground() {
  TweenAnimator::startItself(white, "hide");
}

void CollaboQuizTitleUI::playCollaboQuizPrepareNoticeByEnemy() {
  if (!control) return;
  white->setVisible(true);
  TweenAnimator::startItself(white, "show");
  TweenAnimator::startItself(white, "enemy");
  enemySprite->setVisible(true);
  TweenAnimator::startItself(enemySprite, "show");
  control->getUILayer().getFrontestContainer()->addChild(displaySprite);
}

void CollaboQuizTitleUI::onDispose() {
  headingTexture = nullptr;
  titleTextures.clear();
  QuestUIBase::onDispose();
}

}  // namespace vyx
