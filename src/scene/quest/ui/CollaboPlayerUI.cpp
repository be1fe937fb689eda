#include "scene/quest/ui/CollaboPlayerUI.h"

#include <algorithm>

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "effects/skeleton/SkeletonModel.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "runtime/EngineCore.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/ui/JudgeSimpleUI.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr std::string_view IDLE = "idle_loop";

}  // namespace

CollaboPlayerUI::CollaboPlayerUI(Ref<Sprite> display, QuestSceneControl* control)
    : QuestUIBase(std::move(display), control) {
  const Sprite& root = *displaySprite;
  playerIcon = DisplayTreeUtil::get<SkeletonModel>(root, "playerIcon");
  nameText = DisplayTreeUtil::get<ColorTextField>(root, "name");
  pointText = DisplayTreeUtil::get<ColorTextField>(root, "point");
  answerer = DisplayTreeUtil::get<DisplayObject>(root, "answerer");
  matPlayer = DisplayTreeUtil::get<DisplayObject>(root, "mat_player");
  judge = make<JudgeSimpleUI>(DisplayTreeUtil::get<Sprite>(root, "JudgeSimpleLayout"), control);
  displaySprite->setTouchable(false);
}

void CollaboPlayerUI::initPlayer(const Ref<PlayerModel>& player) {
  model = player;
  nameText->setText(plainText(model->getPlayerName()));
  const std::int32_t id = model->isSupporter() ? model->supportCharaId() : model->getPlayerInfo()->leaderBookId;
  std::int32_t rsrc = 0;
  if (GameSetting::isChara(id)) {
    if (const Ref<CharaDef> chara = GameSetting::getChara(id)) rsrc = chara->rsrc;
  } else if (const Ref<BookDef> book = GameSetting::getBook(id)) {
    rsrc = book->rsrc;
  }
  const std::string kind = GameSetting::isChara(id) ? "chara-" : "book-";
  playerIcon->load(kind + std::to_string(rsrc) + "-icon_l_skel", bind([this] {
                     playerIcon->show();
                     playerIcon->changeAnimation(IDLE, true);
                   }));
  answerer->setVisible(true);
  TweenAnimator::startItself(displaySprite, VyxUtil::getJobTweenName(model->getPlayerJob()));
}

void CollaboPlayerUI::setVisible(bool visible) {
  const bool modelShown = !model || model->isSupporter() || model->getPlayerInfo()->visible;
  QuestUIBase::setVisible(visible && modelShown);
}

std::int32_t CollaboPlayerUI::getPlayerIndex() const {
  return model ? model->getPlayerIndex() : -1;
}

void CollaboPlayerUI::start() {
  TweenAnimator::startItself(displaySprite, "init");
  displaySprite->setAlpha(0);
  if (control) control->getPhaseJuggler().repeatCall(bind(&CollaboPlayerUI::checkFixedTime), CHECK_INTERVAL);
  showType = TYPE_NORMAL;
  shown = false;
  endTime = 0;
  pointText->setAlpha(0);
  pointText->setVisible(false);
}

void CollaboPlayerUI::checkFixedTime() {
  if (showType == TYPE_FIXED_TIME && shown && EngineCore::now > endTime) hide();
}

void CollaboPlayerUI::show(bool isAnswerer) {
  showType = TYPE_NORMAL;
  TweenAnimator::startItself(displaySprite, "show");
  shown = true;
  answerer->setVisible(isAnswerer);
}

void CollaboPlayerUI::showFixedTime() {
  showType = TYPE_FIXED_TIME;
  endTime = EngineCore::now + SHOW_TIME;
  if (shown) return;
  TweenAnimator::startItself(displaySprite, "show");
  shown = true;
}

void CollaboPlayerUI::hide() {
  if (!shown) return;
  TweenAnimator::startItself(displaySprite, "hide");
  shown = false;
}

void CollaboPlayerUI::addPoint(std::int32_t points) {
  point = std::max<std::int32_t>(0, point + points);
  pointText->setVisible(true);
  pointText->setAlpha(1);
  pointText->setText(std::to_string(point));
  TweenAnimator::startItself(displaySprite, points > 0 ? "correct" : "incorrect");
}

void CollaboPlayerUI::resetPoint() {
  point = 0;
  pointText->setVisible(true);
  pointText->setAlpha(1);
  pointText->setText("0");
}

void CollaboPlayerUI::showDropout() {
  dropout = true;
  judge->showDropout();
}

void CollaboPlayerUI::hideDropout() {
  judge->hideDropout();
}

void CollaboPlayerUI::showCorrectSimple() {
  judge->showCorrect();
}

void CollaboPlayerUI::showIncorrectSimple(double time) {
  judge->showIncorrect(time, "finish");
}

void CollaboPlayerUI::changePlayerIconState(std::string_view animation, std::string_view next) {
  playerIcon->changeAnimation(animation, true);
  if (!next.empty()) playerIcon->appendAnimation(next);
}

void CollaboPlayerUI::changePlayerIcon(std::int32_t skillIndex) {
  if (!model) return;
  const Ref<BookDef>& book = model->getSkillBook(skillIndex)->getBookDef();
  if (book == model->getPlayerLeaderBookDef()) return;
  const std::uint32_t request = ++iconRequest;
  SkeletonUtil::loadSkeletonAnimation(VyxUtil::getBookLargeIconName(book->rsrc),
                                      bind([this, request](const SkeletonResource& resource) {
                                        // A quiz that ended before the book's icon came has restored the leader.
                                        if (request != iconRequest) return;
                                        swapped = true;
                                        if (swappedIn) swappedIn->dispose();
                                        swappedIn = make<SkeletonAnimation>(resource.skeleton, resource.state);
                                        playerIcon->changeSkeleton(swappedIn);
                                        playerIcon->changeAnimation(IDLE, true);
                                      }));
}

void CollaboPlayerUI::resetPlayerIcon() {
  // A book's icon still on its way must not come after the restore.
  ++iconRequest;
  if (!swapped) return;
  playerIcon->changeSkeleton();
  if (swappedIn) {
    swappedIn->removeFromParent();
    swappedIn->dispose();
    swappedIn = nullptr;
  }
}

void CollaboPlayerUI::onDispose() {
  if (judge) judge->dispose();
  if (swappedIn) swappedIn->dispose();
  model = nullptr;
  QuestUIBase::onDispose();
}

}  // namespace vyx
