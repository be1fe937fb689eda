/*
 * Lists the story's rooms and leads on from them by choosing a chapter, creating a room or joining
 * one. Creating and joining both tell the server the area, story and zone first, and go on from
 * its answer. Creating then passes through onCreate, an optional talk and onTalkEnd, which picks
 * startSolo or toCreation by the zone's player count. In onSelect, -1 stands for the chapter
 * banner and other values for a row.
 */
#include "scene/matching/StoryPanel.h"

#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/matching/CreatePanel.h"
#include "scene/matching/MatchingScene.h"
#include "scene/matching/RoomPanel.h"
#include "scene/matching/StoryListPanel.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/room/StoryTexts.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;
// The numJoinable of a zone that is started at once, with no room created for it.
constexpr std::int32_t SOLO = 1;

}  // namespace

void StoryRecommendListItem::update(const Ref<MatchingRoomInfo>& info) {
  RecommendListItem::update(info);
  if (!info) return;
  const Ref<ZoneDef> zone = GameSetting::getZone(info->zoneId);
  DisplayTreeUtil::get<ColorTextField>(*selectButton, "storyTitle")->setText(zone ? storyTitleText(zone->name) : "");
  DisplayTreeUtil::get<ColorTextField>(*selectButton, "storyNum")->setText(storyNumText(info->storyId, info->zoneId));
}

// The members are filled when the queued layout is built, not when load returns. Until then
// storyBanner_ is null, which onSelect and onDispose check for.
void StoryPanel::load(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(
      queue, "_MatchingStoryLayout", bind([this](const Ref<BuiltLayout>& layout) {
        displaySprite = layout->root();
        pageSprite = layout->get<Sprite>("story");
        bindList(pageSprite);
        layout->get("btn_storyselect")->addEventListener(Event::TRIGGERED, bind([this] {
                                                           scene.movePanel(this, scene.panel<StoryListPanel>());
                                                         }));
        // The int that the banner hands over is dropped for -1, since 0 and up mean rows in
        // onSelect.
        storyBanner_ = make<StoryBanner>(0, layout->get<Sprite>("StoryBanner"), bind([this](int) { onSelect(-1); }));
      }));
}

Ref<RecommendListItem> StoryPanel::makeRow(int index, const Ref<Sprite>& sprite) {
  return make<StoryRecommendListItem>(index, sprite, bind([this](int row) { onSelect(row); }));
}

void StoryPanel::setup(const Ref<TaskQueue>& queue, const std::optional<PanelArgs>& args) {
  RecommendPanel::setup(queue, args);
  // At this step of the tutorial the player gets no choice: the chapter is begun at once and the
  // banner is not set up.
  if (UserDataWrapper::wrapper().equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_STORY)) return onCreate();
  storyBanner_->setup(queue, scene.areaData->currentChallengeableStoryParam());
  storyBanner_->select(true);
}

// Shows either the create or the join button, not both. onSelect(-1) with a selectable banner
// shows create; onSelect(2) unselects the banner and shows join. An unselectable banner is treated
// like a row, and onJoin then does nothing unless a room is selected.
void StoryPanel::onSelect(int index) {
  RecommendPanel::onSelect(index);
  if (!storyBanner_) return;
  const bool choosingChapter = index == -1 && storyBanner_->isSelectable();
  if (!choosingChapter) storyBanner_->selectTween(false);
  createButton->setVisible(choosingChapter);
  joinButton->setVisible(!choosingChapter);
}

void StoryPanel::getRoomList(const Done& callback) {
  const auto packet = PacketUtil::createWithInt(Servlet::GENERAL_LIST_STORY_MATCHING_ROOM, scene.areaData->id());
  HttpConnector::main().sendRequest(packet, bind([this, callback](const Value& answer) {
                                      if (answer.isNull()) return retryGetRoomList(callback);
                                      packetReceived(answer);
                                      if (callback) callback();
                                    }));
}

void StoryPanel::onCreate() {
  Engine::showLoading(MatchingScene::LOADING_KEY);
  const auto entry = scene.areaData->currentChallengeableStoryParam();
  // Without a chapter open to the player there is nothing to begin, so the loading just shown is
  // taken away again. The entry holds the story at 0 and the zone at 1, the order in which onJoin
  // sends them too.
  if (!entry) return Engine::hideLoading(MatchingScene::LOADING_KEY);
  const auto packet =
      PacketUtil::createWithInt(Servlet::QUEST_SET_CURRENT_ZONE, {scene.areaData->id(), (*entry)[0], (*entry)[1]});
  HttpConnector::main().sendRequest(
      packet, bind([this](const Value&) {
        // Sent from the answer and not alongside, so that the zone is set on the server before the
        // talk is asked for.
        HttpConnector::main().sendRequest(
            PacketUtil::create(Servlet::GENERAL_TALK_STORY_MATCHING_ROOM), bind([this](const Value& answer) {
              const Ref<TalkDef> talk = answer.as<TalkDef>();
              if (!talk) {
                Engine::hideLoading(MatchingScene::LOADING_KEY);
                scene.getDisplaySprite()->setVisible(true);
                return scene.movePanel(this, scene.panel<CreatePanel>());
              }
              Navigator::get().showTalk(talk, bind(&StoryPanel::onTalkEnd),
                                        bind([this] { scene.getDisplaySprite()->setVisible(false); }), false,
                                        TransitionEffect::TYPE_FADE, true);
            }));
      }));
}

void StoryPanel::onTalkEnd(const Ref<BaseScene>& talk) {
  const Ref<ZoneDef> zone = scene.areaData->getZone();
  Engine::showLoading(MatchingScene::LOADING_KEY);
  // A zone that is not found is treated like one for several players and leads to the creation
  // panel.
  if (zone && zone->numJoinable == SOLO) return startSolo(talk);
  // The talk is popped and the panel changed while the transition is closed, so the player does
  // not see the swap.
  Engine::closeTransition(bind([this, talk] {
                            Engine::hideLoading(MatchingScene::LOADING_KEY);
                            if (talk) Engine::popScene(talk, TransitionEffect::TYPE_NONE);
                            toCreation();
                            Engine::openTransition({}, TransitionEffect::TYPE_WIPE);
                          }),
                          TransitionEffect::TYPE_WIPE);
}

void StoryPanel::startSolo(const Ref<BaseScene>& talk) {
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(Servlet::GENERAL_FORCE_START_SOLO_QUEST, 0), bind([this, talk](const Value& answer) {
        const auto quest = answer.getOr(0).as<QuestMatchingResult>();
        if (quest) return scene.startQuest(quest);
        // No quest to start: the player is told, and comes back to the story's rooms.
        Engine::hideLoading(MatchingScene::LOADING_KEY);
        // The talk stays on the stack until the message is answered; only then is it popped and
        // this panel shown and started again.
        MessageDialog::show(MessageDialog::TYPE_ERROR, GameSetting::getUIText("error.desc.matching.0"),
                            bind([this, talk](int) {
                              if (talk) Engine::popScene(talk, TransitionEffect::TYPE_NONE);
                              scene.getDisplaySprite()->setVisible(true);
                              setVisible(true);
                              start();
                            }));
      }));
}

void StoryPanel::toCreation() {
  scene.getDisplaySprite()->setVisible(true);
  scene.movePanel(this, scene.panel<CreatePanel>());
}

void StoryPanel::onJoin() {
  const Ref<MatchingRoomInfo> room = selectedMatchingRoomInfo();
  if (!room) return;
  const auto packet =
      PacketUtil::createWithInt(Servlet::QUEST_SET_CURRENT_ZONE, {scene.areaData->id(), room->storyId, room->zoneId});
  // Held until the answer, or a second tap would join again.
  Engine::showLoading(MatchingScene::LOADING_KEY);
  HttpConnector::main().sendRequest(
      packet, bind([this, room](const Value&) {
        Engine::hideLoading(MatchingScene::LOADING_KEY);
        // Entering is left to the room panel: the request and its arguments travel in PanelArgs
        // and are not sent here.
        scene.movePanel(this, scene.panel<RoomPanel>(),
                        PanelArgs{Servlet::GENERAL_ENTER_MATCHING_ROOM, IntList{0, room->roomId}, nullptr});
      }));
}

void StoryPanel::onDispose() {
  if (storyBanner_) storyBanner_->dispose();
  RecommendPanel::onDispose();
}

}  // namespace vyx
