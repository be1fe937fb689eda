/*
 * Runs a rank gauge from the player's old standing to the new one. `setup` writes the old standing
 * and measures the gain in whole gauges, so it has to come before `start`, which hooks `onFrame`
 * to the frame event. `onFrame` spends the gain frame by frame, and `finish` unhooks it, writes
 * the true values from the player's model and calls back.
 */
#include "ui/RankPanelUI.h"

#include <cmath>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "runtime/EngineCore.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

/// Only the first "%1" takes the points.
std::string replaceFirst(std::string text, std::string_view placeholder, std::string_view argument) {
  // A text without the placeholder comes back as it is.
  if (const auto at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), argument);
  return text;
}

}  // namespace

RankPanelUI::RankPanelUI(Ref<Sprite> display, Action callback, std::string iconPrefix)
    : UIBase(std::move(display)), callback(std::move(callback)), iconPrefix(std::move(iconPrefix)) {
  // Taken from the member, since `display` has already been moved into the base.
  const Sprite& root = *displaySprite;
  getPoint = DisplayTreeUtil::get<ColorTextField>(root, "getPoint");
  classIcon = DisplayTreeUtil::get<Image>(root, "classIcon");
  rankText = DisplayTreeUtil::get<ColorTextField>(root, "rank");
  textNext = DisplayTreeUtil::get<DisplayObject>(root, "text_next");
  nextPoint = DisplayTreeUtil::get<ColorTextField>(root, "nextPoint");
  gauge = DisplayTreeUtil::get<GeneralGauge>(*DisplayTreeUtil::get<Sprite>(root, "rankGauge"), "gauge");
  textRankup = DisplayTreeUtil::get<DisplayObject>(root, "text_Rankup");
}

void RankPanelUI::setup(const Ref<TaskQueue>& queue, std::int32_t rankPoint, std::int32_t job, std::int32_t lastRank,
                        double lastRankPointRate, bool wasMaxRank) {
  const JobPart& jobs = UserDataWrapper::jobPart();
  // Hidden until `finish`: the rest to the next rank belongs to the final standing, not to the
  // moving gauge.
  textNext->setVisible(false);
  nextPoint->setVisible(false);
  done = false;
  shownRankUp = false;
  this->job = job;
  this->lastRank = lastRank;
  rank = lastRank;
  // The gain in gauges, one for each rank. From rank 3 at 0.75 to rank 5 at 0.25 it is 2 + (0.25 -
  // 0.75) = 1.5.
  getRankPointRate = (jobs.getRank(job) - lastRank) + (jobs.getRankPointRate(job) - lastRankPointRate);
  restRankPointRate = getRankPointRate;
  getPoint->setText(replaceFirst(GameSetting::getUIText("add.mark"), "%1", StringUtil::getNumStringCommas(rankPoint)));
  const std::string icon = iconPrefix + std::to_string(job);
  const auto setIcon = bind([this](const Ref<Texture>& texture) {
    // Without a texture the icon stays as it was.
    if (texture) classIcon->setTexture(texture);
  });
  if (queue) {
    TextureCollector::loadTextureForTask(queue, icon, setIcon);
  } else {
    TextureCollector::loadTexture(icon, setIcon);
  }
  rankText->setText(std::to_string(lastRank));
  nextPoint->setText(StringUtil::getNumStringCommas(jobs.getRestRankPoint(job)));
  gauge->setPercent(lastRankPointRate);
  textRankup->setAlpha(0);
  // At the maximum rank there is nothing to fill, so `start` finishes at once and the callback
  // runs before it returns.
  done = wasMaxRank;
}

void RankPanelUI::start() {
  displaySprite->addEventListener(Event::ENTER_FRAME, bind(&RankPanelUI::onFrame));
  SoundManager::playEffect("gauge_up");
  if (done) finish();
}

void RankPanelUI::onFrame() {
  // A gain of 1.5 moves the gauge by 0.15 in a frame of 100 ms. A gain of 0 is done on the first
  // frame.
  double step = getRankPointRate * EngineCore::elapsed / RANKPOINT_GAUGE_ANIMATION_TIME;
  restRankPointRate -= step;
  if (restRankPointRate <= 0) {
    // The rest is now negative or 0 and cuts the last step to what was left: with 0.1 left, a step
    // of 0.15 becomes 0.1.
    step += restRankPointRate;
    done = true;
  }
  const double filled = gauge->percent() + step;
  // However long the frame, it shows one rank at most; the finish writes the true one.
  if (filled >= 1) {
    ++rank;
    rankText->setText(std::to_string(rank));
    playRankUp();
  }
  gauge->setPercent(std::fmod(filled, 1.0));
  if (done) finish();
}

void RankPanelUI::playRankUp() {
  TweenAnimator::startItself(textRankup, "rankUp");
  TweenAnimator::startItself(rankText, "rankUp");
  shownRankUp = true;
  SoundManager::playEffect("battle_result_up");
}

void RankPanelUI::finish() {
  // Once disposed, there is nothing to write to and nobody to call.
  if (!displaySprite) return;
  displaySprite->removeEventListener(Event::ENTER_FRAME, bind(&RankPanelUI::onFrame));
  const JobPart& jobs = UserDataWrapper::jobPart();
  if (jobs.isMaxRank(job)) {
    gauge->setPercent(1);
  } else {
    gauge->setPercent(jobs.getRankPointRate(job));
    textNext->setVisible(true);
    nextPoint->setVisible(true);
  }
  rank = jobs.getRank(job);
  rankText->setText(std::to_string(rank));
  // Covers a rank gained without the gauge having passed its end, as when the fill is cut short.
  if (rank > lastRank && !shownRankUp) playRankUp();
  if (callback) callback();
}

void RankPanelUI::onDispose() {
  callback = {};
  if (displaySprite) displaySprite->dispose();
  displaySprite = nullptr;
  UIBase::onDispose();
}

}  // namespace vyx
