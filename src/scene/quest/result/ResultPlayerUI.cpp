/*
 * Fills one party member's panel on the result and keeps it current. The constructor looks up the
 * parts of the layout, and setup() binds them to a PlayerModel and puts the texture loads on the
 * task queue. After that the panel reacts to calls: messages open the balloon, status changes load
 * a picture, and a departure plays its tweens. The balloon closes by itself, because frame()
 * compares the clock with balloonCloseTime on every frame.
 */
#include "scene/quest/result/ResultPlayerUI.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/Utf.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {

ResultPlayerUI::ResultPlayerUI(Ref<Sprite> sprite, QuestSceneControl& control, std::int32_t position)
    : PlayerUI(std::move(sprite), &control, position) {
  balloon = DisplayTreeUtil::get<Sprite>(*displaySprite, "fukidasi");
  balloonText = DisplayTreeUtil::get<ColorTextField>(*balloon, "text");
  balloonMat = DisplayTreeUtil::get<Image>(*balloon, "mat");
  statusImage = DisplayTreeUtil::get<Image>(*displaySprite, "playerStatus0");
  expectHp = DisplayTreeUtil::get<GeneralGauge>(*displaySprite, "expect_hp");
  statusImage->setVisible(false);
  displaySprite->addEventListener(Event::ENTER_FRAME, bind([this] { frame(); }));
}

// The model is stored before updateHpInfo() runs, since that method returns at once without one.
// `phase` is kept by reference in the tap callback, so it must outlive this panel's taps.
void ResultPlayerUI::setup(const Ref<TaskQueue>& queue, const Ref<PlayerModel>& player, ResultPhase& phase) {
  model = player;
  nameField->setText(plainText(player->getPlayerName()));
  updateHpInfo();
  displaySprite->setVisible(false);
  // With a leader book the panel stays hidden until the figure has loaded, so it never shows
  // without it. Without a book it can appear at once. Either way a supporter stays hidden, even if
  // the model is visible.
  if (const Ref<BookDef> book = player->getPlayerLeaderBookDef()) {
    queue->addTask(bind([this, book, done = queue->doneCallback()] {
      playerIcon->load("book-" + std::to_string(book->rsrc) + "-icon_l_skel", bind([this, done] {
                         playerIcon->show();
                         playerIcon->changeAnimation("idle_loop");
                         displaySprite->setVisible(model->visible() && !model->isSupporter());
                         done();
                       }));
    }));
  } else {
    displaySprite->setVisible(model->visible() && !model->isSupporter());
  }
  const Ref<Image> classIcon = DisplayTreeUtil::get<Image>(*displaySprite, "classIcon");
  TextureCollector::loadTextureForTask(
      queue, "result0@playerClassicon" + std::to_string(player->getPlayerJob()),
      bind([classIcon](const Ref<Texture>& texture) { classIcon->setTexture(texture); }));
  // A job without a label keeps the layout's own background, name style, gauge textures and
  // outline colour.
  if (const auto label = ResultPhase::getJobLabel(player->getPlayerJob())) {
    TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "mat_player"), *label, true);
    TweenAnimator::startItself(nameField, *label, true);
    const std::string gauge = "result0@hpgauge0_" + std::string(*label);
    TextureCollector::loadTextureForTask(queue, gauge, bind([this](const Ref<Texture>& t) { hpGauge->setTexture(t); }));
    TextureCollector::loadTextureForTask(queue, gauge,
                                         bind([this](const Ref<Texture>& t) { expectHp->setTexture(t); }));
    hpField->setOutlineColor(ResultPhase::getJobOutlineColor(player->getPlayerJob()));
  }
  // The gauge shows the hit points after recovery, capped at the maximum. With maxHp 1000, hp 200
  // and 30 percent, recovery is 300 and the gauge stands at 0.5; with hp 900 the sum of 1200 is
  // cut to 1000, which gives 1.
  const std::int32_t percent = GameSetting::rule()->chainBattleRecoverHpPercent;
  const std::int32_t maxHp = player->getPlayerInfo()->status->maxHp;
  if (percent > 0 && maxHp > 0) {
    // The product is taken in 64 bits because it can exceed 32: 100000000 times 30 is 3000000000.
    // The division drops the fraction, so 999 at 30 percent restores 299.
    const std::int64_t recovery = static_cast<std::int64_t>(maxHp) * percent / 100;
    const std::int64_t expected = std::min<std::int64_t>(player->getPlayerInfo()->hp + recovery, maxHp);
    expectHp->setPercent(static_cast<double>(expected) / maxHp);
  }
  // Only real players open a profile when tapped. The uid is copied, so the callback does not
  // depend on the model later.
  if (!player->getPlayerInfo()->pseudoPlayer) {
    const std::int32_t uid = player->getPlayerInfo()->encodedUid;
    playerIcon->setTouchable(true);
    setTriggerable(bind([&phase, uid](std::int32_t) { phase.showUserProfileDialog(uid); }));
  }
}

void ResultPlayerUI::updateHpInfo() {
  if (!model) return;
  hpGauge->setPercent(model->getCurrentHpPercent());
  // Hit points below zero are written as 0.
  hpField->setText(StringUtil::getNumStringCommas(std::max(model->getPlayerInfo()->hp, 0)));
}

void ResultPlayerUI::showExpectHpGauge() {
  TweenAnimator::startItself(expectHp, "appear", true);
}

// A message counted as 5 characters stays for 1000 + 250 * 5 = 2250 milliseconds.
std::uint32_t ResultPlayerUI::balloonTimeOf(const std::string& message) {
  return BALLOON_TIME + BALLOON_TIME_PER_CHARACTER * static_cast<std::uint32_t>(utf::length16(message));
}

void ResultPlayerUI::showMessage(const std::string& message) {
  balloonText->setText(plainText(message));
  balloonCloseTime = EngineCore::now + balloonTimeOf(message);
  // The line count is read after the text is set, as it picks the tween: one line plays "size0",
  // three lines "size2".
  const int lines = balloonText->lineCount();
  const std::string tween = "size" + std::to_string(lines - 1);
  TweenAnimator::startItself(balloonText, tween, true);
  // The balloon opens when its background has finished resizing. If no such tween starts, the
  // callback would not come, so the balloon is opened directly.
  if (!TweenAnimator::startItself(balloonMat, tween, true,
                                  bind([this] { TweenAnimator::startItself(balloon, "show", true); }))) {
    TweenAnimator::startItself(balloon, "show", true);
  }
}

void ResultPlayerUI::frame() {
  // Zero means that no balloon is open. Resetting it below makes "hide" start once and not on
  // every later frame.
  if (balloonCloseTime == 0 || EngineCore::now < balloonCloseTime) return;
  balloonCloseTime = 0;
  TweenAnimator::startItself(balloon, "hide", true);
}

// `status` changes at once, while the picture appears only when its texture has arrived.
void ResultPlayerUI::loadStatus(std::int32_t next) {
  status = next;
  TextureCollector::loadTexture("result0@playerStatus" + std::to_string(next), bind([this](const Ref<Texture>& t) {
                                  statusImage->setTexture(t);
                                  statusImage->setVisible(true);
                                }));
}

void ResultPlayerUI::changeStatus(std::int32_t next) {
  if (next == 0) return;
  loadStatus(next);
}

// Swaps the picture of a member who already shows a status. One without a status, or whose picture
// was hidden, is left alone, and the picture is not made visible here.
void ResultPlayerUI::changeStatusToSelectedPlayer(std::int32_t next) {
  if (status == 0 || status == next || !statusImage->visible()) return;
  status = next;
  TextureCollector::loadTexture("result0@playerStatus" + std::to_string(next),
                                bind([this](const Ref<Texture>& t) { statusImage->setTexture(t); }));
}

void ResultPlayerUI::leaveUser() {
  TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "sprite"), "leave", true);
  TweenAnimator::startItself(DisplayTreeUtil::get(*displaySprite, "bye"), "leave", true);
}

void ResultPlayerUI::hideStatusImage() {
  statusImage->setVisible(false);
}

// Before setup() there is no model, and no uid matches.
bool ResultPlayerUI::equalsEncodedUid(std::int32_t encodedUid) const {
  return model && model->getPlayerInfo()->encodedUid == encodedUid;
}

Ref<Sprite> ResultPlayerUI::getCharacterSprite() const {
  return getOriginDisplayObject();
}

void ResultPlayerUI::onDispose() {
  balloon = nullptr;
  PlayerUI::onDispose();
}

}  // namespace vyx
