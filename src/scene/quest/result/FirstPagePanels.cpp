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
  getPoint = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "getPoint");
  rank = DisplayTreeUtil::get<ColorTextField>(*displaySprite, "rank");
  gauge = DisplayTreeUtil::get<GeneralGauge>(*displaySprite, "gauge");
}

void RankPanel::setup(const Ref<TaskQueue>& /*queue*/) {
  const ResultInfo& info = resultData();
  getPoint->setText(added(info.getRankPoint()));
  rank->setText(std::to_string(info.lastJobRank));
  gauge->setPercent(info.lastJobRankPointRate);
  // The gauge's count-up belongs to the shared rank widget; until then the panel shows where the job stands now.
  done = true;
}

void RankPanel::finish() {
  if (finishing || !phase) return;
  finishing = true;
  stopRunning();
  const ResultInfo& info = resultData();
  const std::int32_t job = info.questResultData->deckJob;
  if (!UserDataWrapper::wrapper().getJobDeck(job)) return handOn();
  JobPart& jobs = UserDataWrapper::jobPart();
  rank->setText(std::to_string(jobs.getRank(job)));
  gauge->setPercent(jobs.getRankPointRate(job));
  if (jobs.getRank(job) > info.lastJobRank) {
    owner().showRankupUI(info.lastJobRank, info.newZones, info.newStories, info.rankUpItems,
                         bind([this] { handOn(); }));
    return;
  }
  handOn();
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
  moneyText->setText(StringUtil::getNumStringCommas(UserDataWrapper::wrapper().getMoney()));
}

}  // namespace vyx
