/*
 * Runs two result panels on PanelBase's cycle: setup fills them from the ResultInfo, start begins
 * the frames, and `done` or a tap leads to finish. Both set the values recorded before the battle
 * against the player's state now, so the gains must be credited before they read it. The rank
 * panel leaves its animation to RankPanelUI and may hold the page until the rank-up screen is
 * closed.
 */
#include "scene/quest/result/FirstPagePanels.h"

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "runtime/EngineCore.h"
#include "scene/quest/result/ResultPhase.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/GeneralGauge.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/RankPanelUI.h"

namespace vyx {
namespace {

std::string added(std::int64_t amount) {
  return StringUtil::replaceFirst(GameSetting::getUIText("add.mark"), "%1",
                                  StringUtil::getNumStringCommas(static_cast<double>(amount)));
}

}  // namespace

RankPanel::RankPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                     ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  rankPanel = make<RankPanelUI>(displaySprite, bind([this] { done = true; }));
}

void RankPanel::setup(const Ref<TaskQueue>& queue) {
  const ResultInfo& info = resultData();
  rankPanel->setup(queue, info.getRankPoint(), info.questResultData->deckJob, info.lastJobRank,
                   info.lastJobRankPointRate, info.wasMaxJobRank);
  // A job already at its highest rank makes the panel done from the outset, so PanelBase::start
  // finishes it at once.
  done = info.wasMaxJobRank;
}

void RankPanel::start() {
  // Goes first, since PanelBase::start may call finish at once, which finishes the same UI.
  rankPanel->start();
  PanelBase::start();
}

void RankPanel::finish() {
  if (finishing || !phase) return;
  // `finished` is set only in handOn, which waits for the rank-up screen; this flag keeps a second
  // call from opening that screen again.
  finishing = true;
  stopRunning();
  rankPanel->finish();
  const ResultInfo& info = resultData();
  const std::int32_t job = info.questResultData->deckJob;
  if (UserDataWrapper::wrapper().getJobDeck(job) && UserDataWrapper::jobPart().getRank(job) > info.lastJobRank) {
    owner().showRankupUI(info.lastJobRank, info.newZones, info.newStories, info.rankUpItems,
                         bind([this] { handOn(); }));
    return;
  }
  handOn();
}

void RankPanel::onDispose() {
  rankPanel->dispose();
  PanelBase::onDispose();
}

MoneyPanel::MoneyPanel(Ref<Sprite> sprite, QuestSceneControl& control, ResultPhase& phase,
                       ResultTouchField& touchableField, Action callback)
    : PanelBase(std::move(sprite), control, phase, touchableField, std::move(callback)) {
  getPointText = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "getPoint");
  moneyText = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "money");
}

void MoneyPanel::setup(const Ref<TaskQueue>& /*queue*/) {
  const ResultInfo& info = resultData();
  getPointText->setText(added(info.getMoney()));
  money = info.lastMoney;
  getMoney = UserDataWrapper::wrapper().getMoney() - info.lastMoney;
  restMoney = getMoney;
  moneyText->setText(StringUtil::getNumStringCommas(info.lastMoney));
  count = 0;
  if (getMoney == 0) done = true;
}

void MoneyPanel::onEnterFrame() {
  if (!done) {
    double step = static_cast<double>(getMoney) * EngineCore::elapsed / MONEY_COUNTUP_ANIMATION_TIME;
    restMoney -= step;
    // The last step overshoots, so the negative rest is taken back off it: a gain of 100 in frames
    // of 300 ms adds 30, 30, 30 and then 30 - 20 = 10.
    if (restMoney <= 0) {
      step += restMoney;
      done = true;
    }
    money += step;
    moneyText->setText(StringUtil::getNumStringCommas(static_cast<double>(static_cast<std::int64_t>(money))));
    if (getMoney > MANY_SOUNDS_ABOVE) {
      if (count % 2 == 0) SoundManager::playEffect("battle_result_up", 0, 0, {}, 0.7);
    } else if (count == 0) {
      SoundManager::playEffect("battle_result_up");
    }
    ++count;
  }
  PanelBase::onEnterFrame();
}

void MoneyPanel::finish() {
  PanelBase::finish();
  // Written on every finish, so a tap in mid-count still leaves the full sum on show.
  moneyText->setText(StringUtil::getNumStringCommas(UserDataWrapper::wrapper().getMoney()));
}

}  // namespace vyx
