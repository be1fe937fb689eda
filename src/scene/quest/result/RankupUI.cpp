/*
 * Plays the rank-up screen as a chain of tweens in which the end of one starts the next. `setup`
 * keeps the job and queues its textures, and `show` fills in the texts and rewards and starts the
 * banner. After a pause `showDialog` brings in the dialog, and `nextComponent` then walks through
 * the optional parts by means of `step`. Only when the chain has ended does a tap hide the screen
 * and run the caller's callback.
 */
#include "scene/quest/result/RankupUI.h"

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "platform/display/input/TouchEvent.h"
#include "runtime/JugglerEx.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/MissionRewardItemUI.h"

namespace vyx {
namespace {

/// Plays the tweens and then calls back, at once when there are none.
void playThen(const Ref<DisplayObject>& object, std::string_view tween, bool once, const Action& then) {
  if (!TweenAnimator::startItself(object, tween, once, then)) then();
}

}  // namespace

RankupUI::RankupUI(Ref<Sprite> sprite, SceneControl& control) : UIBase(std::move(sprite), &control) {
  skit = DisplayTreeUtil::get<Sprite>(*displaySprite, "RankupSkit");
  quad = DisplayTreeUtil::get(*skit, "quad");
  titleSprite = DisplayTreeUtil::get<Sprite>(*skit, "titleSprite");
  const Ref<Sprite> dialog = DisplayTreeUtil::get<Sprite>(*displaySprite, "RankupDialog");
  dialogSprite = DisplayTreeUtil::get<Sprite>(*dialog, "sprite");
  rank = DisplayTreeUtil::get<Sprite>(*dialogSprite, "rank");
  classicon = DisplayTreeUtil::get<Image>(*rank, "classicon");
  title = DisplayTreeUtil::get<Image>(*rank, "title");
  getReward = DisplayTreeUtil::get<Sprite>(*dialogSprite, "getReward");
  message0 = DisplayTreeUtil::get<Sprite>(*dialogSprite, "message0");
  message1 = DisplayTreeUtil::get<Sprite>(*dialogSprite, "message1");
  closeText = DisplayTreeUtil::get<ColorTextField>(*dialogSprite, "closeText");
  for (int i = 0; i < NUM_REWARDS; ++i) {
    rewards.push_back(make<MissionRewardItemUI>(DisplayTreeUtil::get<Sprite>(*getReward, std::to_string(i))));
  }
  closeText->setVisible(false);
  displaySprite->setVisible(false);
}

// Must come before `show`, which reads the rank of the job kept here. Job 3, for instance, loads
// "result0@classicon3" and "result0@txt_class3".
void RankupUI::setup(const Ref<TaskQueue>& queue, std::int32_t job) {
  deckJob = job;
  TextureCollector::loadTextureForTask(queue, "result0@classicon" + std::to_string(job),
                                       bind([this](const Ref<Texture>& texture) { classicon->setTexture(texture); }));
  TextureCollector::loadTextureForTask(queue, "result0@txt_class" + std::to_string(job),
                                       bind([this](const Ref<Texture>& texture) { title->setTexture(texture); }));
}

std::string RankupUI::zoneNames(const std::vector<std::int32_t>& zoneIds) {
  std::string names;
  for (const std::int32_t id : zoneIds) {
    const Ref<ZoneDef> zone = GameSetting::getZone(id);
    // Ids without a zone are left out and get no comma: if 5 is unknown, the ids 1, 5 and 2 give
    // two names and one comma.
    if (!zone) continue;
    if (!names.empty()) names += ",";
    names += zone->name;
  }
  return names;
}

void RankupUI::show(std::int32_t beforeRank, const IntList& newZoneList, const WireList<IntList>& newStoriesList,
                    const RecordList<ItemParam>& rankupItems, Action onClose) {
  const int count = rankupItems.isNull() ? 0 : rankupItems.size();
  for (int i = 0; i < NUM_REWARDS; ++i) {
    const Ref<ItemParam> item = i < count ? rankupItems[i] : nullptr;
    // Slots past the list's end get null, and items past the third are not shown. The second
    // argument is the last item's index, so 1 for two items and -1 for an empty list, or 2 when
    // the list is null.
    rewards[static_cast<std::size_t>(i)]->setReward(item.get(), rankupItems.isNull() ? 2 : count - 1);
  }
  // The warnings name the zone looked up last, -1 while none has been.
  std::int32_t lastZoneId = -1;
  if (newZoneList.isNull()) {
    Logger::warn("[RankupUI] newZoneList is null. beforeRank={}, zoneID={}", beforeRank, lastZoneId);
  } else if (!newZoneList.empty()) {
    lastZoneId = newZoneList[newZoneList.size() - 1];
  }
  zones = zoneNames(newZoneList.vector());
  std::vector<std::int32_t> storyZones;
  if (newStoriesList.isNull()) {
    Logger::warn("[RankupUI] newStoriesList is null. beforeRank={}, zoneID={}", beforeRank, lastZoneId);
  }
  // The second element of a story's entry is taken as its zone id.
  for (const IntList& story : newStoriesList) storyZones.push_back(story.getOr(1));
  stories = zoneNames(storyZones);
  // Only a null list skips the reward part; an empty one still shows it.
  rewardsShown = !rankupItems.isNull();
  callback = std::move(onClose);

  DisplayTreeUtil::get<ColorTextField>(*rank, "before")->setText(std::to_string(beforeRank));
  // The new rank is read from the player, so the rank points must have been credited by now.
  DisplayTreeUtil::get<ColorTextField>(*rank, "after")
      ->setText(std::to_string(UserDataWrapper::jobPart().getRank(deckJob)));
  DisplayTreeUtil::get<ColorTextField>(*message0, "text")
      ->setText(StringUtil::replaceFirst(GameSetting::getUIText("rankup.message.area"), "%1", zones));
  DisplayTreeUtil::get<ColorTextField>(*message1, "text")
      ->setText(StringUtil::replaceFirst(GameSetting::getUIText("rankup.message.story"), "%1", stories));
  step = 0;
  displaySprite->setVisible(true);
  SoundManager::playEffect("player_rankup");
  playThen(skit, "show", false,
           bind([this] { baseControl->getSceneJuggler().delayCall(bind([this] { showDialog(); }), TITLE_WAIT); }));
}

void RankupUI::showDialog() {
  // Nested so that each tween starts only when the one before has ended: title, dialog, then rank.
  playThen(titleSprite, "shift", true, bind([this] {
             playThen(dialogSprite, "show", true, bind([this] {
                        SoundManager::playEffect("battle_result_up");
                        playThen(rank, "show", true, bind([this] { nextComponent(); }));
                      }));
           }));
}

// Shows the next part that has content and is called again when that part's tween ends. Parts
// without content fall through within one call: with no rewards and no zones but one story, `step`
// goes 0, 1, 2, 3 and message1 is shown. The following call passes all three tests and lets the
// player close.
void RankupUI::nextComponent() {
  const auto showPart = [this](const Ref<Sprite>& part) {
    SoundManager::playEffect("battle_result_up");
    playThen(part, "show", true, bind([this] { nextComponent(); }));
  };
  if (step == 0) {
    // Advanced before the part is shown: without a tween playThen calls back at once, and the old
    // step would show the same part again without end.
    step = 1;
    if (rewardsShown) return showPart(getReward);
  }
  if (step == 1) {
    step = 2;
    if (!zones.empty()) return showPart(message0);
  }
  if (step == 2) {
    step = 3;
    if (!stories.empty()) return showPart(message1);
  }
  closeText->setVisible(true);
  TweenAnimator::startItself(closeText, "show", true);
  // Listening begins only here, so a tap cannot cut the sequence short.
  quad->addEventListener(TouchEvent::TOUCH, bind(&RankupUI::onTouch));
}

void RankupUI::onTouch(Event& event) {
  if (!event.as<TouchEvent>().getTouch(*quad, TouchPhase::Began)) return;
  // Removed before the hide tween, so a second tap during it does not start the closing again.
  quad->removeEventListener(TouchEvent::TOUCH, bind(&RankupUI::onTouch));
  playThen(displaySprite, "hide", false, bind([this] {
             displaySprite->setVisible(false);
             // Emptied before the call, so it runs only once, and a `show` made from inside it can
             // set a new one.
             if (const Action done = std::exchange(callback, {})) done();
           }));
}

void RankupUI::onDispose() {
  for (const Ref<MissionRewardItemUI>& reward : rewards) reward->dispose();
  rewards.clear();
  if (quad) quad->removeEventListener(TouchEvent::TOUCH, bind(&RankupUI::onTouch));
  callback = {};
  UIBase::onDispose();
}

}  // namespace vyx
