#include "scene/quest/ui/CollaboQuizTitleUI.h"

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
  quizRule = DisplayTreeUtil::get<TypingTextField>(root, "QuizRule");
  white = DisplayTreeUtil::get<DisplayObject>(root, "white");
  enemySprite = DisplayTreeUtil::get<DisplayObject>(root, "enemySprite");
  white->setTouchable(false);
  setupLoadTexture();
  card->setVisible(false);
  white->setVisible(false);
  enemySprite->setVisible(false);
}

void CollaboQuizTitleUI::setupLoadTexture() {
  titleTextures.assign(static_cast<std::size_t>(GameSetting::getCollaboQuizNum()), nullptr);
  for (std::size_t slot = 0; slot < titleTextures.size(); ++slot) {
    const std::string name = "collabo0@collaboQuizTitle_" + std::to_string((slot + 1) * TITLE_NUMBER_STEP);
    TextureCollector::loadTexture(name, bind([this, slot](const Ref<Texture>& texture) {
                                    if (slot < titleTextures.size()) titleTextures[slot] = texture;
                                  }));
  }
}

void CollaboQuizTitleUI::setTitle(const Ref<Image>& image, const Ref<Texture>& texture) {
  if (!texture) return;
  image->setTexture(texture);
  image->readjustSize();
}

void CollaboQuizTitleUI::setupAndShow(const CollaboQuizDef& collaboQuizDef) {
  if (!control) return;
  enemySprite->setVisible(false);
  const bool byEnemy = control->isSkillByEnemy();
  quizRule->setText(collaboQuizDef.getDesc(control->isCollaboQuizOwnerOrTarget(), byEnemy));
  if (collaboQuizDef.type >= 0 && static_cast<std::size_t>(collaboQuizDef.type) < titleTextures.size()) {
    const Ref<Texture>& title = titleTextures[static_cast<std::size_t>(collaboQuizDef.type)];
    setTitle(collaboQuizName, title);
    setTitle(light, title);
  }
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
  titleTextures.clear();
  QuestUIBase::onDispose();
}

}  // namespace vyx
