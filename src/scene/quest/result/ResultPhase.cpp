/*
 * Runs the result screen: it builds six pages of panels, drops those that do not fit the result,
 * loads textures and layouts, stacks the pages in a column and shows the panels one by one.
 * Control passes from onLayout, which creates the objects, to start, which receives the ResultInfo
 * and fills loadQueue, and then to onLoaded, whose transition ends in the first nextPanel. From
 * there the flow advances through the nextPanel callback handed to the panels, with pageIndex and
 * panelIndex holding the place. Both layouts of setupForTask must be built before start, which
 * uses what they create. onLeave reports the departure and picks the next scene.
 */
#include "scene/quest/result/ResultPhase.h"

#include <cstdio>

#include "base/Logger.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "engine/transitions/TransitionEffect.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "net/SocketConnector.h"
#include "platform/controls/scroll/ScrollContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxPacketConstants.h"
#include "protocol/VyxServletConstants.h"
#include "protocol/records/QuestRecords.h"
#include "runtime/DialogTypes.h"
#include "runtime/JugglerEx.h"
#include "scene/quest/QuestUILayer.h"
#include "scene/quest/model/PlayerModel.h"
#include "scene/quest/result/ExpPanel.h"
#include "scene/quest/result/FirstPagePanels.h"
#include "scene/quest/result/RankupUI.h"
#include "scene/quest/result/ResultDialogs.h"
#include "scene/quest/result/ResultPlayerUI.h"
#include "scene/quest/result/ResultRoomWatch.h"
#include "scene/quest/result/ResultTouchField.h"
#include "scene/quest/result/RewardPanels.h"
#include "scene/quest/result/ScorePanels.h"
#include "scene/quest/result/VotePanels.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/display/ContainerButton.h"
#include "sound/SoundManager.h"
#include "ui/FriendDataManager.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/book/ArchiveGetSkitUI.h"

namespace vyx {
namespace {

using P = VyxPacketConstants;

// Indexed by job, in the same order as JOB_OUTLINE_COLORS; a job added to one table needs an entry
// in the other.
constexpr std::array<std::string_view, 4> JOB_LABELS{"brave", "love", "logic", "strange"};
constexpr std::array<std::uint32_t, 4> JOB_OUTLINE_COLORS{0x994C59, 0x994C80, 0x4C7399, 0x4C9973};
// One entry for each page but the last, whose offset depends on the zone and is chosen in
// buildPages. An offset is how far below the top of the view the page comes to rest: a page at y
// 600 with offset 240 is reached by scrolling to 360.
constexpr std::array<double, ResultPhase::NUM_PAGES - 1> SCROLL_OFFSETS{0, 240, 310, 170, 170};
/// The wait before the tutorial's first story, in seconds.
constexpr double FIRST_STORY_DELAY = 0.5;

}  // namespace

// The handlers are registered before any layout or result exists, so they have to cope with a null
// resultData and with empty pages.
ResultPhase::ResultPhase(QuestSceneControl& control) : Phase(control) {
  registerVotePackets();
}

std::optional<std::string_view> ResultPhase::getJobLabel(std::int32_t job) {
  if (job < 0 || job >= static_cast<std::int32_t>(JOB_LABELS.size())) return std::nullopt;
  return JOB_LABELS[static_cast<std::size_t>(job)];
}

// Unlike getJobLabel, this has a value for every input: a job outside 0 to 3 gets the colour of
// job 0.
std::uint32_t ResultPhase::getJobOutlineColor(std::int32_t job) {
  if (job < 0 || job >= static_cast<std::int32_t>(JOB_OUTLINE_COLORS.size())) return JOB_OUTLINE_COLORS[0];
  return JOB_OUTLINE_COLORS[static_cast<std::size_t>(job)];
}

void ResultPhase::setupForTask(const Ref<TaskQueue>& queue) {
  Engine::setupLayoutForTask(queue, std::string(LAYOUT_NAME), bind(&ResultPhase::onLayout));
  Engine::setupLayoutForTask(queue, std::string(RANKUP_LAYOUT_NAME), bind([this](const Ref<BuiltLayout>& layout) {
                               rankupLayout = layout;
                               rankupUI = make<RankupUI>(layout->root(), *control);
                             }));
}

// Creates the objects that the rest of the phase works on. The order matters: displayLayout and
// touchableField must be set before buildPages, since pageSprite reads the one and makePanel
// dereferences the other.
void ResultPhase::onLayout(const Ref<BuiltLayout>& layout) {
  displayLayout = layout;
  displaySprite = layout->root();
  const Ref<Sprite> group = layout->get<Sprite>("playerGroup");
  for (int i = 0; i < NUM_PLAYERS; ++i) {
    playerPanels[static_cast<std::size_t>(i)] =
        make<ResultPlayerUI>(DisplayTreeUtil::get<Sprite>(*group, "player" + std::to_string(i)), *control, i);
  }
  // The root's own "time" is never shown; the time-attack panel has one of its own.
  if (const Ref<DisplayObject> time = displaySprite->getChildByName("time")) time->setVisible(false);
  // Scrolling by hand is off in both directions while the flow runs, so that only nextPanel moves
  // the column; nextPanel turns the vertical direction back on at the end.
  scrollContainer = layout->get<ScrollContainer>("scrollContainer");
  scrollContainer->setHasElasticEdges(false);
  scrollContainer->setClipContent(false);
  scrollContainer->setHorizontalScrollPolicy(ScrollPolicy::Off);
  scrollContainer->setVerticalScrollPolicy(ScrollPolicy::Off);
  touchableQuad = layout->get<Quad>("touchableField");
  touchableField = make<ResultTouchField>(scrollContainer);
  // The reveal is built into it only for a result that wins books: its pictures are among the largest of the screen.
  archiveGetSkitSprite = layout->get<Sprite>("ArchiveGetSkit");
  // It covers the screen only while it plays.
  archiveGetSkitSprite->setVisible(false);
  // The reveal has a "fill" of its own; the result's lies on top of everything.
  fill = displaySprite->getChildByName("fill").as<Quad>();
  // The fill lies above everything, so it would catch the taps meant for the panels if it were
  // touchable.
  fill->setTouchable(false);
  bg = layout->get<Image>("bg");
  chatButton = layout->get("btn_chat");
  roomWatch = make<ResultRoomWatch>(*this, layout->get<Sprite>("communityMenu"));
  chatButton->addEventListener(Event::TRIGGERED, bind([this] { roomWatch->switchMenu(); }));
  buildPages();
  quizScoreDetails = make<QuizScoreDetailsDialog>(layout->get<Sprite>("QuizScoreDetails"), *control, *this);
  chainBattleDialog = make<ChainBattleDialog>(layout->get<Sprite>("dialog"), *control, *this);
}

// Builds a panel on the named element of its page. The callback is how the panel hands control
// back: nextPanel shows one panel for each call, so the flow stands still until it is called
// again.
template <class T>
Ref<T> ResultPhase::makePanel(const Ref<Sprite>& page, const char* element) {
  return make<T>(DisplayTreeUtil::get<Sprite>(*page, element), *control, *this, *touchableField,
                 bind([this] { nextPanel(); }));
}

// Fills pages with every panel a result could need; start later removes the ones that do not
// apply. The order within a page is both the order of showing and the order from top to bottom,
// and the touch panel closes each page except the last, which has none.
void ResultPhase::buildPages() {
  const auto pageSprite = [this](int index) { return displayLayout->get<Sprite>("page" + std::to_string(index)); };
  const auto touchPanel = [this](const Ref<Sprite>& page) {
    return make<TouchPanel>(page, *control, *this, *touchableField, bind([this] { nextPanel(); }));
  };
  std::array<std::vector<Ref<PanelBase>>, NUM_PAGES> panels;
  const Ref<Sprite> page0 = pageSprite(0);
  panels[0] = {makePanel<RankPanel>(page0, "getRankPoint"), makePanel<MoneyPanel>(page0, "getMoney"),
               touchPanel(page0)};
  const Ref<Sprite> page1 = pageSprite(1);
  panels[1] = {makePanel<RewardArchivePanel>(page1, "getArchive"), makePanel<RewardItemPanel>(page1, "getItem"),
               touchPanel(page1)};
  const Ref<Sprite> page2 = pageSprite(2);
  panels[2] = {makePanel<ExpPanel>(page2, "getExp"), touchPanel(page2)};
  const Ref<Sprite> page3 = pageSprite(3);
  panels[3] = {makePanel<ScorePanel>(page3, "score"), makePanel<MvpPanel>(page3, "mvp"), touchPanel(page3)};
  const Ref<Sprite> page4 = pageSprite(4);
  panels[4] = {makePanel<TimeAttackPanel>(page4, "timeAttack"), touchPanel(page4)};
  const Ref<Sprite> page5 = pageSprite(5);
  panels[5] = {makePanel<ConfirmationPanel>(page5, "confirmation"), makePanel<CheckPanel>(page5, "check")};
  const Ref<ZoneDef> zone = GameSetting::getZone(control->getZoneId());
  // An unknown zone counts as one for several players. With a last page at y 900, a solo zone
  // scrolls to 300 and any other to 630.
  const bool solo = zone && zone->numJoinable == 1;
  for (int i = 0; i < NUM_PAGES; ++i) {
    const double offset = i < NUM_PAGES - 1 ? SCROLL_OFFSETS[static_cast<std::size_t>(i)]
                                            : (solo ? SOLO_LAST_PAGE_OFFSET : LAST_PAGE_OFFSET);
    pages.push_back({pageSprite(i), std::move(panels[static_cast<std::size_t>(i)]), offset});
  }
}

// Removes and disposes the first panel of type T on any page, and does nothing when there is none,
// so dropping the same type twice is harmless.
template <class T>
void ResultPhase::dropFirst() {
  for (Page& page : pages) {
    for (auto it = page.panels.begin(); it != page.panels.end(); ++it) {
      if (!dynamic_cast<T*>(it->get())) continue;
      (*it)->getDisplaySprite()->removeFromParent();
      (*it)->dispose();
      // The erase invalidates the iterator and the loop's end, so the function has to return here
      // rather than go on searching.
      page.panels.erase(it);
      return;
    }
  }
}

// Fits the pages to the result. Exactly one of the vote and the check stays on the last page,
// which is what confirmationPanel and checkPanel rely on to tell the two kinds of result apart.
void ResultPhase::dropPanels() {
  if (resultData->chainBattleEnabled) {
    dropFirst<CheckPanel>();
  } else {
    dropFirst<ConfirmationPanel>();
  }
  const Ref<ZoneDef> zone = GameSetting::getZone(control->getZoneId());
  // A zone that cannot be found is treated as one without a time attack. After a defeat there, the
  // second drop below simply finds nothing.
  if (!zone || !zone->timeAttack) dropFirst<TimeAttackPanel>();
  if (!resultData->isVictory()) {
    dropFirst<RewardArchivePanel>();
    dropFirst<RewardItemPanel>();
    dropFirst<ScorePanel>();
    dropFirst<MvpPanel>();
    dropFirst<TimeAttackPanel>();
  }
}

// Expects a Ref<ResultInfo> as the first argument; a missing argument or another type throws
// before anything is changed. Panels are dropped before setupPanels, so the dropped ones queue no
// loading.
void ResultPhase::start(const QuestSceneControl::PhaseArgs& args) {
  resultData = std::any_cast<Ref<ResultInfo>>(args.at(0));
  if (rankupLayout) displaySprite->addChild(rankupLayout->root());
  dropPanels();
  QuestUILayer& ui = control->getUILayer();
  control->lockInputForPhase();
  // The input lock taken above is released only by this callback, so the two calls belong
  // together.
  ui.changePhaseSprite(displayLayout, bind([this](const Ref<DisplayObject>&) { control->unlockInputForPhase(); }));
  ui.startResultPhase();
  ui.setPhaseVisible(true);
  ui.setPhaseTouchable(true);
  setupPanels();
  roomWatch->start();
  // The progress callback is registered before the queue starts, so that a queue that finishes
  // quickly cannot pass 1 unnoticed and leave the screen unopened.
  loadQueue->registerOnProgress(bind([this](double progress) {
    if (progress >= 1) onLoaded();
  }));
  loadQueue->startTask();
}

// Creates loadQueue and lets everything that needs textures or layouts add its tasks; start must
// not run the queue before this returns.
void ResultPhase::setupPanels() {
  loadQueue = make<TaskQueue>();
  const std::vector<Ref<PlayerModel>>& players = control->getPlayerModels();
  for (std::size_t i = 0; i < playerPanels.size(); ++i) {
    // The slot is the position in the model list. A slot without a model is not set up, and
    // getPlayerPanel passes over it.
    if (i < players.size() && players[i]) playerPanels[i]->setup(loadQueue, players[i], *this);
  }
  for (Page& page : pages) {
    for (const Ref<PanelBase>& panel : page.panels) panel->setup(loadQueue);
  }
  quizScoreDetails->setup();
  chainBattleDialog->setup();
  // The condition matches showArchiveGetSkit: without books no skit is built, and that function
  // goes straight to its callback.
  if (resultData->existsRewardArchive()) {
    Engine::setupLayoutForTask(loadQueue, std::string(ARCHIVE_GET_SKIT_LAYOUT_NAME),
                               bind([this](const Ref<BuiltLayout>& layout) { onArchiveGetSkitLayout(layout); }));
  }
  if (resultData->questResultData) rankupUI->setup(loadQueue, resultData->questResultData->deckJob);
  // Shows the choices made before this screen was ready. It must follow the setup of the player
  // panels, because getPlayerPanel finds them through their models.
  const IntList& opinions = resultData->chosenChainBattleOpinion;
  for (int i = 0; i < opinions.size(); ++i) {
    // As the choices that come in later show: without a chain battle, any choice is to stay.
    const bool staying = !resultData->chainBattleEnabled && opinions[i] != P::CHAIN_BATTLE_NONE;
    if (const Ref<ResultPlayerUI> panel = getPlayerPanel(i))
      panel->changeStatus(staying ? ResultPlayerUI::STATUS_STAYING : opinions[i]);
  }
  char name[32];
  // The number is padded to at least three digits: background 7 gives "bg-background007", and 1234
  // is written in full.
  std::snprintf(name, sizeof name, "bg-background%03d", control->getBackground());
  TextureCollector::loadTextureForTask(loadQueue, name,
                                       bind([this](const Ref<Texture>& texture) { bg->setTexture(texture); }));
}

// Called back from the layout task in loadQueue, and passes that same queue on to the skit's setup
// for its own tasks.
void ResultPhase::onArchiveGetSkitLayout(const Ref<BuiltLayout>& layout) {
  // Its elements take the place of the empty group, as an included layout's would.
  if (DisplayObjectContainer* content = DisplayTreeUtil::contentOf(*layout->root())) {
    // The loop walks a copy of the child list, because adding a child to another parent may take
    // it out of the list being read.
    for (const Ref<DisplayObject>& child : std::vector(content->children())) archiveGetSkitSprite->addChild(child);
  }
  archiveGetSkit = make<ArchiveGetSkitUI>(archiveGetSkitSprite, *control);
  archiveGetSkitSprite->setVisible(false);
  std::vector<ItemParam> books;
  for (const Ref<ItemParam>& item : resultData->rewardArchiveItems) books.push_back(*item);
  archiveGetSkit->setup(loadQueue, std::move(books), resultData->rewardArchiveParams, nullptr,
                        control->getBackground());
}

// Runs when the queue reports full progress. Pages are laid out before readjustLayout, so the
// scroll container measures the final column, and the first panel waits for the transition to call
// nextPanel.
void ResultPhase::onLoaded() {
  revealed = true;
  roomWatch->openChannel();
  layOutPages();
  scrollContainer->readjustLayout();
  if (resultData->chainBattleEnabled) {
    for (const Ref<ResultPlayerUI>& panel : playerPanels) panel->showExpectHpGauge();
  }
  if (resultData->isVictory()) SoundManager::playMusicId(VICTORY_MUSIC, SoundManager::ENDLESS);
  Engine::openTransition(bind([this] { nextPanel(); }), TransitionEffect::TYPE_WIPE, true);
}

// Removes pages with nothing to show and stacks the rest. Afterwards an index into pages no longer
// has to match the number in a sprite's name, but scrollOffset is kept in the Page and stays with
// its sprite.
void ResultPhase::layOutPages() {
  // Going from the back keeps the indexes still to be visited valid after an erase. A page left
  // without panels also passes the all_of test and is removed.
  for (int p = static_cast<int>(pages.size()) - 1; p >= 0; --p) {
    Page& page = pages[static_cast<std::size_t>(p)];
    if (!std::ranges::all_of(page.panels, [](const Ref<PanelBase>& panel) { return panel->isInvisible(); })) continue;
    for (const Ref<PanelBase>& panel : page.panels) panel->dispose();
    page.sprite->removeFromParent();
    pages.erase(pages.begin() + p);
  }
  // The column starts where the first remaining page stood in the layout, or at 0 when no page is
  // left.
  double y = pages.empty() ? 0 : pages.front().sprite->y();
  double bottom = y;
  for (Page& page : pages) {
    page.sprite->setY(y);
    double running = 0;
    for (std::size_t i = 0; i < page.panels.size(); ++i) {
      PanelBase& panel = *page.panels[i];
      // A touch panel takes no height; it only learns where the content above it ends. With panels
      // of 100 and 50 before it, the second sits at 110 and the touch panel gets 170, as a gap
      // follows every panel but the last in the list. For a page at y 20, bottom is 190 and the
      // next page starts at 200.
      if (auto* touchPanel = dynamic_cast<TouchPanel*>(&panel)) {
        touchPanel->setNextImagePosition(running);
        continue;
      }
      panel.getDisplaySprite()->setY(running);
      running += panel.panelHeight() + (i + 1 < page.panels.size() ? PAGE_GAP : 0);
    }
    bottom = y + running;
    y = bottom + PAGE_GAP;
  }
  // The field ends with the last page; the gap is only between pages.
  touchableQuad->setHeight(bottom);
  // The column stands unclipped below the page being read, where the party's panels let taps through: a page takes
  // taps once the flow has reached it, or a button of a later page, such as the check that leaves, would be hit
  // before its page is shown.
  for (std::size_t p = 0; p < pages.size(); ++p)
    pages[p].sprite->setTouchable(static_cast<std::int32_t>(p) <= pageIndex);
}

// One step of the flow: show the next panel, or scroll to the next page, or, past the last page,
// free the scrolling. On a page of three panels, calls one to three show them and the fourth moves
// on. The disposed test is needed because a delayed call or a panel's callback can arrive after
// the phase has ended.
void ResultPhase::nextPanel() {
  if (disposed) return;
  if (pageIndex >= static_cast<std::int32_t>(pages.size())) {
    scrollContainer->setVerticalScrollPolicy(ScrollPolicy::Auto);
    freeScroll = true;
    return;
  }
  Page& page = pages[static_cast<std::size_t>(pageIndex)];
  if (panelIndex >= static_cast<std::int32_t>(page.panels.size())) {
    ++pageIndex;
    panelIndex = 0;
    // There is no page to scroll to, so the call is repeated at once to reach the branch that
    // frees the scrolling.
    if (pageIndex >= static_cast<std::int32_t>(pages.size())) return nextPanel();
    const Page& next = pages[static_cast<std::size_t>(pageIndex)];
    next.sprite->setTouchable(true);
    // The target is held at 0 or more: a page at y 200 with offset 240 would otherwise ask for
    // -40.
    scrollContainer->scrollToPosition(std::nullopt, std::max(0.0, next.sprite->y() - next.scrollOffset), SCROLL_TIME);
    SoundManager::playEffect("battle_result_move");
    // The first panel of the new page waits as long as the scroll takes, so it does not start
    // while the page is still moving.
    control->getSceneJuggler().delayCall(bind([this] { nextPanel(); }), SCROLL_TIME);
    return;
  }
  // The index is raised before show runs, so a panel that calls nextPanel from within show gets
  // the next panel and not itself again.
  page.panels[static_cast<std::size_t>(panelIndex++)]->show();
}

// A failing rank-up display must not stop the result: the exception is logged and the callback is
// run in its place, so whatever waits for it continues.
void ResultPhase::showRankupUI(std::int32_t beforeRank, const IntList& newZoneList,
                               const WireList<IntList>& newStoriesList, const RecordList<ItemParam>& rankupItems,
                               Action callback) {
  try {
    rankupUI->show(beforeRank, newZoneList, newStoriesList, rankupItems, callback);
  } catch (const std::exception& error) {
    Logger::error("rankupUI error={}\n beforeRank={}, newZoneList={}, newStoriesList={}", error.what(), beforeRank,
                  Value(newZoneList).toString(), Value(newStoriesList).toString());
    if (callback) callback();
  }
}

// Plays the reveal of the won books over the result. The callback runs at once when no skit was
// built, and otherwise only after the "hide" tween has ended and finish has been called.
void ResultPhase::showArchiveGetSkit(Action callback) {
  if (!archiveGetSkit) {
    if (callback) callback();
    return;
  }
  archiveGetSkit->getDisplaySprite()->setVisible(true);
  TweenAnimator::startItself(archiveGetSkit->getDisplaySprite(), "archiveGet", true);
  TweenAnimator::startItself(fill, "archiveGet");
  archiveGetSkit->startWithFlashFunc(
      bind([this] { TweenAnimator::startItself(fill, "archiveGet"); }), bind([this, callback] {
        TweenAnimator::startItself(archiveGetSkit->getDisplaySprite(), "hide", true, bind([this, callback] {
                                     archiveGetSkit->finish();
                                     if (callback) callback();
                                   }));
      }));
}

void ResultPhase::showQuizScoreDetails() {
  quizScoreDetails->show();
}

// Blocks the scrolling, the chat button and the panels' buttons before the dialog opens, so that
// nothing behind it can be pressed. The type is set before show.
void ResultPhase::showChainBattleDialog(std::int32_t type) {
  scrollContainer->setIsEnabled(false);
  if (auto button = chatButton.as<ContainerButton>()) button->setEnabled(false);
  for (const Page& page : pages) {
    for (const Ref<PanelBase>& panel : page.panels) panel->setButtonEnabled(false);
  }
  chainBattleDialog->setParam(type);
  chainBattleDialog->show();
}

bool ResultPhase::isShownDialog() const {
  return quizScoreDetails->isShown() || chainBattleDialog->isShown();
}

// Matches the player index in the model, not the slot, since the two need not be equal. Panels
// that were never set up have no model and are skipped.
Ref<ResultPlayerUI> ResultPhase::getPlayerPanel(std::int32_t playerIndex) const {
  for (const Ref<ResultPlayerUI>& panel : playerPanels) {
    if (panel->getModel() && panel->getModel()->getPlayerIndex() == playerIndex) return panel;
  }
  return nullptr;
}

Ref<DisplayObject> ResultPhase::getPlayerUI(std::int32_t playerIndex) const {
  const Ref<ResultPlayerUI> panel = getPlayerPanel(playerIndex);
  return panel ? Ref<DisplayObject>(panel->getCharacterSprite()) : nullptr;
}

void ResultPhase::prepareNextScene() {
  if (roomWatch) roomWatch->disableErrorCheck();
}

// Runs the callback only if the room watch has reported no error; otherwise the callback is
// dropped and the player is led out through the message dialog.
void ResultPhase::checkReenterQuest(const Action& callback) {
  if (roomWatch && roomWatch->hasNotifiedError()) return finishResultWithQuestLeave();
  callback();
}

void ResultPhase::finishResultWithQuestLeave() {
  MessageDialog::show(DialogTypes::TYPE_MESSAGE, GameSetting::getUIText("quest.leave.previous"), bind([this](int) {
                        // control is tested when the dialog is answered and not when it opens,
                        // because the phase may have lost it by then.
                        if (control) control->sendFinishResultWithQuestLeave();
                      }));
}

// Leaves the result once; leaving is never reset, so repeated calls do nothing. The room watch's
// error check is switched off first, before the requests that give up the room.
void ResultPhase::onLeave() {
  if (leaving) return;
  leaving = true;
  prepareNextScene();
  // A broken battle connection cannot tell the party; the leave request still does.
  const SocketConnector* connection = control->getSocketConnector();
  if (connection && connection->isConnected()) control->sendPacket(PacketUtil::create(P::QUEST_C_LEAVE_RESULT));
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(VyxServletConstants::GENERAL_LEAVE_MATCHING_ROOM, 1), bind([this](const Value&) {
        const bool tutorial =
            UserDataWrapper::wrapper().equalsTutorialProgress(NoticeFlagData::PROGRESS_FIRST_DECK_EDIT);
        // A player who loses at this tutorial step goes to the first story after
        // FIRST_STORY_DELAY; everyone else, including a winner at the same step, finishes the
        // result normally.
        if (!resultData->isVictory() && tutorial) {
          control->getSceneJuggler().delayCall(bindStatic([] { Navigator::get().toFirstStoryQuest(); }),
                                               FIRST_STORY_DELAY);
        } else {
          control->sendFinishResult();
        }
      }));
}

void ResultPhase::onFocusGainedFinish() {
  if (roomWatch) roomWatch->onFocusGained();
}

// Most members are tested for null because they exist only once their layout has been built, and
// the phase can end before that.
void ResultPhase::onDispose() {
  Phase::onDispose();
  // A start that broke off leaves its tasks unrun in the queue, and each holds the queue through its end callback.
  if (loadQueue && !loadQueue->isStarted()) loadQueue->reset__deprecated();
  if (rankupUI) rankupUI->dispose();
  // A null resultData also tells the packet handlers for choices and for the move to the room that
  // the result is over.
  resultData = nullptr;
  if (touchableField) touchableField->dispose();
  for (const Ref<ResultPlayerUI>& panel : playerPanels) {
    if (panel) panel->dispose();
  }
  for (const Page& page : pages) {
    for (const Ref<PanelBase>& panel : page.panels) panel->dispose();
  }
  // Cleared after the panels are disposed; from here on confirmationPanel and checkPanel return
  // null.
  pages.clear();
  if (quizScoreDetails) quizScoreDetails->dispose();
  if (chainBattleDialog) chainBattleDialog->dispose();
  if (roomWatch) roomWatch->dispose();
  if (profileDialog) profileDialog->dispose();
  if (archiveGetSkit) archiveGetSkit->dispose();
  disposed = true;
}

}  // namespace vyx
