/*
 * Runs the world map from loading to the hand-over into matching. The queue builds the layout,
 * then asks the server for flags and badges; once its progress is full, the zone states are worked
 * out from the zone groups and applied to the map's buttons. After that the scene either shows the
 * map or, with an area to resume, goes on to matching while the map stays hidden. The buttons set
 * up are kept by zone id, which later decides what is removed from the map and what is switched
 * off for touch. Zone entry, ranking and small talk share one busy flag, so a request of one holds
 * back the others.
 */
#include "scene/world/WorldScene.h"

#include <charconv>

#include "base/StringUtil.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "effects/player/EffectPlayer.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/world/RankingDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ImageButton.h"
#include "sorv/text/ColorTextField.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/Navigator.h"
#include "ui/PopupBalloon.h"
#include "ui/room/EnterRoomNumberDialog.h"
#include "ui/room/StoryTexts.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr std::string_view AREA = "area";
constexpr std::uint32_t COLOR_PLAYABLE = 0xFFFFFF;
constexpr std::uint32_t COLOR_NEXT = 0x808080;
constexpr std::int32_t WORLD_MUSIC = 1;
constexpr std::int32_t SCREENING_SHIFT_FLAG = 1;
constexpr int RANKING_HIDDEN_FLAG = 1;
constexpr std::int32_t WORLD_INFO_ALL = 1;
constexpr std::int32_t STORY_GROUP_FIRST = 1;
constexpr double CENTRE_SECONDS = 0.01;
constexpr double TOUCH_DRAG_DISTANCE = 0.1;
constexpr double MAP_LEFT_PADDING = -5;
constexpr int CALLOUT_ZERO = 0;
constexpr int CALLOUT_ONE = 1;

// Takes the text only if the number reaches to its very end: "12" gives 12, while "12a", " 12", an
// empty text and a number beyond 32 bits give none.
std::optional<std::int32_t> parseInt(std::string_view text) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

/// The zone of a child named "area" n, or none.
std::optional<std::int32_t> areaOf(const DisplayObject& child) {
  const std::string& name = child.name();
  if (!name.starts_with(AREA)) return std::nullopt;
  // "area7" gives 7; "area" alone or "areaMap" gives none, so such a child counts as scenery and
  // not as a zone.
  return parseInt(std::string_view(name).substr(AREA.size()));
}

}  // namespace

// The story flag and the room info matter only with a resumeAreaId above 0; start() ignores both
// otherwise.
WorldScene::WorldScene(bool isStory, std::int32_t resumeAreaId, Ref<MatchingRoomInfo> info)
    : BaseScene(TYPE_COVER_ALL), isStory_(isStory), resumeAreaId_(resumeAreaId), resumeRoomInfo_(std::move(info)) {}

void WorldScene::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "WorldLayout", bind(&WorldScene::bindLayout));
  queue->registerOnProgress(bind([this](double ratio) {
    // Progress is reported on the way too, and only the full ratio may go on: initZoneGroups()
    // needs the buttons of bindLayout() and the playable flags that onWorldInfo() stores.
    if (ratio < 1) return;
    initZoneGroups();
    start();
  }));
  queue->startTask(onProgress);
}

void WorldScene::bindLayout(const Ref<BuiltLayout>& layout) {
  root_ = layout->root();
  displaySprite = root_;
  scroll_ = layout->get<ScrollContainer>("scrollContainer");
  scroll_->setHasElasticEdges(false);
  scroll_->setClipContent(false);
  scroll_->setPadding({0, -shownRightOfScroller(), 0, MAP_LEFT_PADDING});
  if (Engine::isMobilePlatform()) scroll_->setMinimumDragDistance(TOUCH_DRAG_DISTANCE);
  // Image buttons start out disabled; initZone() enables just those whose zone is playable or
  // next.
  for (int i = 0; i < scroll_->viewPort().numChildren(); ++i) {
    if (const auto button = scroll_->viewPort().getChildAt(i).as<ImageButton>()) button->setEnabled(false);
  }
  enterNum_ = layout->get<ContainerButton>("btn_enterNum");
  enterNumNotice_ = DisplayTreeUtil::get(*enterNum_, "notice");
  story_ = layout->get<ContainerButton>("btn_story");
  storyNotice_ = DisplayTreeUtil::get(*story_, "notice");
  ranking_ = layout->get<ContainerButton>("rankingButton");
  smallTalk_ = layout->get<ContainerButton>("btn_smalltalk");
  smallTalkNotice_ = DisplayTreeUtil::get(*smallTalk_, "notice");
  talkChara_ = DisplayTreeUtil::get<EffectPlayer>(*smallTalk_, "effectPlayer");
  enterNum_->addEventListener(Event::TRIGGERED, bind(&WorldScene::showEnterNumber));
  // Touch on the map goes off before matching opens; the callback in enterMatching() turns it on
  // again.
  story_->addEventListener(Event::TRIGGERED, bind([this] {
                             setMapTouchable(false);
                             enterMatching(true, STORY_GROUP_FIRST, {});
                           }));
  ranking_->addEventListener(Event::TRIGGERED, bind(&WorldScene::showRanking));
  ranking_->setVisible(!GameSetting::hasScreeningFlag(RANKING_HIDDEN_FLAG));
  smallTalk_->addEventListener(Event::TRIGGERED, bind(&WorldScene::onSmallTalk));
  smallTalkNotice_->setVisible(!UserDataWrapper::wrapper().isShownSmallTalk());
  updateEnterNumNotice(0);
  // Stays hidden through loading. start() shows it, or, when an area is resumed, the callback of
  // enterMatching() does.
  root_->setVisible(false);
  addChild(root_);
  // The answer fills the layout's badges, so it is asked for once they exist.
  queue->addTask(bind(&WorldScene::loadWorldInfo));
}

// The scroller's view ends where the screen does, so that its content, whose right edge is the map's, stops there: a
// view that ended inside the screen let the scroll carry the map's end into it, over a bare strip of the scene.
double WorldScene::shownRightOfScroller() const {
  // sceneX brings the screen's edge into the scene's coordinates. With a visible right edge of
  // 1100, a sceneX of 70 and a scroller at 10 that is 1000 wide, the result is 1030 - 1010 = 20,
  // and bindLayout() sets a right padding of -20.
  const double screenRight = Engine::getVisibleArea().right() - Engine::sceneX;
  return screenRight - (scroll_->x() + scroll_->width());
}

void WorldScene::loadWorldInfo() {
  // Sending does not end the queue's task: onWorldInfo() calls taskDone() on each of its paths,
  // and a new path there must do so exactly once as well.
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::GENERAL_INFO_WORLD, WORLD_INFO_ALL),
                                    bind(&WorldScene::onWorldInfo));
}

// A none answer reads as an empty world: the flags stay, and nothing shows a badge.
void WorldScene::onWorldInfo(const Value& answer) {
  UserDataWrapper& me = UserDataWrapper::wrapper();
  const Value flags = answer.getOr(0);
  if (flags.isBytes()) me.updatePlayableZones(flags.to<ByteList>());
  storyNotice_->setVisible(false);
  const Value stories = answer.getOr(1);
  for (int i = stories.size() - 1; i >= 0; --i) {
    const Value triple = stories.getOr(i);
    // One hit is enough for the badge. A triple ending in 0 with zone 12 in the middle raises it
    // as long as zone 12 is unplayed; a missing last value reads as 1 and raises nothing.
    if (triple.getOr(2).integerOr(1) <= 0 && !me.isPlayedZone(triple.getOr(1).integerOr(-1))) {
      storyNotice_->setVisible(true);
    }
  }
  updateEnterNumNotice(answer.getOr(2).integerOr(0));
  smallTalkDef_ = answer.getOr(3).as<TalkDef>();
  if (!smallTalkDef_) return queue->taskDone();
  // The talk's character on its button; the map opens once the picture is there, or is known to be missing.
  TextureCollector::loadTexture("world0@btn_chara" + std::to_string(smallTalkDef_->showCharaId),
                                bind([this](const Ref<Texture>& picture) {
                                  const auto chara = DisplayTreeUtil::find<Image>(*talkChara_, "chara");
                                  if (picture && chara) chara->setTexture(picture);
                                  queue->taskDone();
                                }));
}

void WorldScene::updateEnterNumNotice(std::int32_t num) {
  // onDispose() clears the notice, so a count that comes after it changes nothing.
  if (!enterNumNotice_) return;
  enterNumNotice_->setVisible(num > 0);
  if (num > 0) DisplayTreeUtil::get<ColorTextField>(*enterNumNotice_, "num")->setText(std::to_string(num));
}

std::int32_t WorldScene::zoneShift() const {
  return (UserDataWrapper::data()->screeningFlags & SCREENING_SHIFT_FLAG) != 0 ? SCREENING_ZONE_SHIFT : 0;
}

// Groups are judged apart from each other. With zones 1, 2, 3, 4 of which 1 and 3 are playable, 1
// and 3 become playable, 2 is next and 4 invisible. The keys are the plain ids even when shifted:
// zone 5 is then asked for as 1005 but stored under 5, which is also its place on the map.
std::map<std::int32_t, int> WorldScene::zoneStates(const std::function<bool(std::int32_t)>& playable, bool shifted) {
  std::map<std::int32_t, int> states;
  for (const auto& [groupId, group] : GameSetting::getZoneGroupMap()) {
    if (!group || group->zones.isNull()) continue;
    // Starting as already chosen keeps a shifted group from ever getting a next zone.
    bool nextChosen = shifted;
    for (const std::int32_t zoneId : group->zones) {
      const std::int32_t shift = shifted ? SCREENING_ZONE_SHIFT : 0;
      if (playable(zoneId + shift)) {
        states[zoneId] = ZONE_STATE_PLAYABLE;
      } else if (!nextChosen) {
        states[zoneId] = ZONE_STATE_NEXT;
        nextChosen = true;
      } else {
        states[zoneId] = ZONE_STATE_INVISIBLE;
      }
    }
  }
  return states;
}

void WorldScene::initZoneGroups() {
  if (!scroll_) return;
  const std::int32_t shift = zoneShift();
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  const auto states = zoneStates([&me](std::int32_t id) { return me.isPlayableZone(id); }, shift != 0);
  // Every zone must be set up before removeUnusedAreas() runs: initZone() finds a button by its
  // child index, and a removal would move the later children to other indices. The removal in turn
  // relies on the map that initZone() fills.
  for (const auto& [zoneId, state] : states) initZone(zoneId, state, shift);
  removeUnusedAreas();
  centreMap();
}

void WorldScene::initZone(std::int32_t zoneId, int state, std::int32_t shift) {
  LayoutGroup& port = scroll_->viewPort();
  if (zoneId < 0 || zoneId >= port.numChildren()) return;
  const auto button = port.getChildAt(zoneId).as<ImageButton>();
  // Index and name must agree: zone 7 is set up only if child 7 is an image button named "area7".
  // Otherwise the zone gets no entry in the map.
  if (!button || areaOf(*button) != zoneId) return;
  // Setting up a zone again would otherwise leave the former listener in place, and one tap would
  // act twice.
  button->removeEventListeners(Event::TRIGGERED);
  switch (state) {
    case ZONE_STATE_PLAYABLE:
      button->setColor(COLOR_PLAYABLE);
      button->setEnabled(true);
      button->setVisible(true);
      // The shift comes back in here: with a shift of 1000, button 5 enters zone 1005.
      button->addEventListener(Event::TRIGGERED, bind([this, zoneId, shift] { enterZone(zoneId + shift); }));
      break;
    case ZONE_STATE_NEXT: {
      button->setColor(COLOR_NEXT);
      // A greyed zone stays enabled, since a tap on it brings up the balloon with its
      // requirements.
      button->setEnabled(true);
      button->setVisible(true);
      // The button holds this listener, so a strong reference in it would be a cycle that keeps
      // the button alive.
      const Weak<ImageButton> weak = button;
      button->addEventListener(Event::TRIGGERED, bind([this, zoneId, weak] {
                                 if (const auto target = weak.lock())
                                   PopupBalloon::fromPool(root_, target, createPopupBalloonText(zoneId));
                               }));
      break;
    }
    default: button->setEnabled(false); button->setVisible(false);
  }
  // Hidden zones are entered too, so removeUnusedAreas() leaves their buttons in place.
  zoneContainerMap_[zoneId] = button;
}

void WorldScene::removeUnusedAreas() {
  LayoutGroup& port = scroll_->viewPort();
  // Runs from the end, as a removal moves the children behind it down by one and a forward loop
  // would skip some. Children without a zone in their name stay.
  for (int i = port.numChildren() - 1; i >= 0; --i) {
    const Ref<DisplayObject> child = port.getChildAt(i);
    const auto zoneId = areaOf(*child);
    if (zoneId && !zoneContainerMap_.contains(*zoneId)) port.removeChild(child, true);
  }
}

void WorldScene::centreMap() {
  if (zoneContainerMap_.empty()) return;
  // The scroller learns how far it reaches when it is measured.
  scroll_->validate();
  const LayoutGroup& port = scroll_->viewPort();
  // Brings the middle of the map to the middle of the design area. With a port at x 0 and 2000
  // wide and a design width of 1000, the target is 0 - (500 - 1000) = 500, which leaves 500 on
  // either side.
  scroll_->scrollToPosition(port.x() - (Engine::designWidth / 2.0 - port.width() / 2),
                            port.y() - (Engine::designHeight / 2.0 - port.height() / 2), CENTRE_SECONDS);
}

void WorldScene::start() {
  // On a resume the hub and the map are left unshown, so the player does not see the map on the
  // way into the room.
  if (resumeAreaId_ > 0) {
    setMapTouchable(false);
    enterMatching(isStory_, resumeAreaId_, resumeRoomInfo_);
  } else {
    Hub::get().show(Hub::VISIBLE_ON_ALL);
    if (root_) root_->setVisible(true);
  }
  SoundManager::playMusicId(WORLD_MUSIC, -1);
  if (UserDataWrapper::wrapper().isEventQuest()) Engine::recoverScene();
}

void WorldScene::addedToContainer() {
  const UserDataWrapper& me = UserDataWrapper::wrapper();
  // The character calls until its talk has been heard; leaving the stage stops it.
  if (talkChara_ && !me.isShownSmallTalk()) talkChara_->start();
  if (me.isCompletedTutorial() || !root_) return;
  Hub::get().setDisableButtonsForTutorial();
  // The second story step leaves the story button as the exception, and the first gacha step names
  // none, as its callout in transitionOpenFinished() points at the hub's shop button.
  if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_SECOND_STORY)) {
    Engine::setDisabledExceptSpecificButton(*root_, false, {story_});
  } else if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY)) {
    Engine::setDisabledExceptSpecificButton(*root_, false);
  }
}

void WorldScene::transitionOpenFinished() {
  Hub::get().showClearMissionSkit(bind([this] {
    const UserDataWrapper& me = UserDataWrapper::wrapper();
    // Checked inside the callback, so that the tutorial's progress is read when the hub calls
    // back. A resumed scene gets no callout, since its map is hidden.
    if (me.isCompletedTutorial() || resumeAreaId_ > 0) return;
    Hub& hub = Hub::get();
    if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_SECOND_STORY)) {
      hub.showGuideCallout(story_, CALLOUT_ONE, "top");
    } else if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_GACHA_PLAY)) {
      hub.showGuideCalloutAtId(Hub::BTN_SHOP, CALLOUT_ZERO, "top");
    } else if (me.equalsTutorialProgress(NoticeFlagData::PROGRESS_THIRD_STORY)) {
      hub.showGuideCallout(story_, CALLOUT_ZERO, "top");
    }
  }));
}

std::string WorldScene::createPopupBalloonText(std::int32_t zoneId) {
  // The title is always the first line, and the only one for an unknown zone. A required rank of 0
  // adds no line.
  std::vector<std::string> lines{GameSetting::getUIText("zone.require.title")};
  const Ref<ZoneDef> zone = GameSetting::getZone(zoneId);
  if (!zone) return lines.front();
  if (zone->requiredRank > 0) {
    lines.push_back(StringUtil::replaceFirst(GameSetting::getUIText("zone.require.rank"), "%1",
                                             std::to_string(zone->requiredRank)));
  }
  for (const std::string& term : GameSetting::getMissionConditions("QuestClear", zone->condition)) {
    const auto id = parseInt(term);
    // Terms that are not whole numbers are passed over and add no line.
    if (!id) continue;
    // The story is looked up first: an id that belongs to one is worded with the story's id and
    // the zone's number in it, and only other ids go by the zone's name.
    if (const Ref<StoryDef> story = GameSetting::getStoryByZoneId(*id)) {
      std::string line =
          StringUtil::replaceFirst(GameSetting::getUIText("zone.require.story"), "%1", std::to_string(story->id));
      lines.push_back(StringUtil::replaceFirst(line, "%2", std::to_string(storyZoneNumber(story->id, *id))));
    } else if (const Ref<ZoneDef> other = GameSetting::getZone(*id)) {
      lines.push_back(StringUtil::replaceFirst(GameSetting::getUIText("zone.require.zone"), "%1", other->name));
    }
  }
  return StringUtil::join(lines, "\n");
}

void WorldScene::enterZone(std::int32_t zoneId) {
  if (busy_) return;
  // Stays set beyond the answer, until the callback in enterMatching() clears it, so further taps
  // cannot enter a second zone meanwhile.
  busy_ = true;
  Engine::showLoading();
  const auto packet = PacketUtil::createWithInt(Servlet::QUEST_SET_CURRENT_ZONE, {0, 0, zoneId});
  HttpConnector::main().sendRequest(packet, bind([this, zoneId](const Value&) {
                                      setMapTouchable(false);
                                      enterMatching(false, zoneId, {});
                                    }));
}

void WorldScene::enterMatching(bool isStory, std::int32_t areaId, const Ref<MatchingRoomInfo>& info) {
  // Undoes what the ways in have set: the busy flag of enterZone(), the touch lock and, after a
  // resume, the hidden map. A new way into matching that locks something has to release it here.
  Navigator::get().toMatching(isStory, areaId, info, bind([this] {
                                busy_ = false;
                                setMapTouchable(true);
                                if (root_ && !root_->visible()) {
                                  Hub::get().show(Hub::VISIBLE_ON_ALL);
                                  root_->setVisible(true);
                                }
                              }));
}

void WorldScene::setMapTouchable(bool touchable) {
  if (!scroll_) return;
  scroll_->setTouchable(touchable);
  for (const auto& [zoneId, button] : zoneContainerMap_) button->setTouchable(touchable);
}

void WorldScene::showRanking() {
  if (busy_) return;
  busy_ = true;
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_RANKING_INFO),
                                    bind([this](const Value& answer) {
                                      // Cleared before the dialog opens, so the flag covers just
                                      // the wait for the answer.
                                      busy_ = false;
                                      RankingDialog::show(answer);
                                    }));
}

void WorldScene::showEnterNumber() {
  EnterRoomNumberDialog::show(bind([this](std::int32_t count) { updateEnterNumNotice(count); }));
}

void WorldScene::onSmallTalk() {
  if (!smallTalkDef_ || busy_) return;
  UserDataWrapper& me = UserDataWrapper::wrapper();
  // A talk already heard plays at once; only the first hearing is reported to the server, and it
  // plays when the answer arrives.
  if (me.isShownSmallTalk()) return playSmallTalk();
  busy_ = true;
  HttpConnector::main().sendRequest(PacketUtil::create(Servlet::GENERAL_SHOW_SMALLTALK),
                                    bind([this](const Value& answer) {
                                      busy_ = false;
                                      playSmallTalk();
                                      // An answer that is not an integer leaves the stored talk id
                                      // as it was, while the character's call and the badge end
                                      // either way.
                                      if (answer.isInteger())
                                        UserDataWrapper::wrapper().setSmallTalkId(answer.integer());
                                      talkChara_->finishAll();
                                      smallTalkNotice_->setVisible(false);
                                    }));
}

void WorldScene::playSmallTalk() {
  Engine::showLoading();
  // Captures nothing of the scene. The music changes back and the talk is popped once the
  // transition has closed, so the switch happens out of sight; without a talk the transition still
  // opens again, or the screen would stay covered.
  const auto onEnd = [](const Ref<BaseScene>& talk) {
    Engine::closeTransition(bindStatic([talk] {
                              SoundManager::playMusicId(WORLD_MUSIC, -1);
                              if (talk) Engine::popScene(talk, TransitionEffect::TYPE_NONE);
                              Engine::openTransition({}, TransitionEffect::TYPE_FADE);
                            }),
                            TransitionEffect::TYPE_FADE);
  };
  Navigator::get().showTalk(smallTalkDef_, bindStatic(onEnd), {}, false, TransitionEffect::TYPE_FADE, true);
}

void WorldScene::onDispose() {
  // With the notice and the button map emptied, updateEnterNumNotice() and the button loop of
  // setMapTouchable() have nothing left to act on.
  enterNumNotice_ = nullptr;
  storyNotice_ = nullptr;
  zoneContainerMap_.clear();
  BaseScene::onDispose();
}

}  // namespace vyx
