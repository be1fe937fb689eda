/*
 * Runs the friends screen: it loads the followers and the board, binds the layout, opens the list,
 * search and profile dialogs, and shows a panel for the chosen slot. The lists and the board live
 * in the shared friendPart_, which the screen reads again in refresh. Row and profile actions
 * enter at processItemEventHandler; a completed follow change ends in showFollowChange, which
 * brings the board, the open dialogs and the counts up to date. Changes to the board are also
 * written to the device's local data by writeDeviceCache.
 */
#include "scene/friend/FriendScene.h"

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "engine/SceneEvents.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/friend/FriendListDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"
#include "ui/FriendDataManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/social/ElapsedTime.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

// These names are both the element names in the info panel and the keys of infoTexts_. setText
// looks them up with at, so a name used there must be listed here; rankLevel0 to rankLevel3 match
// the four jobs counted in changeFriendInfo.
constexpr auto INFO_TEXTS =
    std::to_array<std::string_view>({"friendname", "ability", "abilityinfo", "friendLevel", "playnum", "lastplayTime",
                                     "rankLevel0", "rankLevel1", "rankLevel2", "rankLevel3"});
constexpr const char* NONE = "-";
constexpr int NOTICE_FRIEND = 4;

// Null profiles are left out, while a book that leads for several players appears several times in
// the result.
std::vector<std::int32_t> leaderBooks(const RecordList<UserProfileData>& profiles) {
  std::vector<std::int32_t> ids;
  for (const Ref<UserProfileData>& profile : profiles) {
    if (profile) ids.push_back(profile->leaderBookId);
  }
  return ids;
}

}  // namespace

FriendScene::FriendScene() : BaseScene(TYPE_COVER_ALL), friendPart_(UserDataWrapper::friendPart()) {
  // The event can arrive before the layout is bound; refresh then returns at once.
  addEventListener(SceneEvents::REFRESHED_SCENE_CONTAINER, bind([this] { refresh(); }));
}

void FriendScene::setupProgress(const ProgressCallback& onProgress) {
  // The steps are chained because later ones read what earlier ones store: the icon list is
  // gathered from the friend and follow lists, and bindLayout takes its counts and the board from
  // friendPart_. The queue starts only after both loads have called back.
  loadFollowers(bind([this, onProgress] {
    loadBoard(bind([this, onProgress] {
      loadBookIcons(queue);
      Engine::setupLayoutForTask(queue, "FriendLayout", bind(&FriendScene::bindLayout));
      queue->registerOnProgress(bind([this](double ratio) {
        if (ratio >= 1 && displaySprite) displaySprite->setVisible(true);
      }));
      queue->startTask(onProgress);
    }));
  }));
}

void FriendScene::loadFollowers(const Action& next) {
  FriendDataManager::reloadFollowersIfDue(next);
}

void FriendScene::loadBoard(const Action& next) {
  const auto onAnswer = [this, next](const Value& answer) {
    // The answer holds the board's cells at index 0 and the board level at index 1. Missing cells
    // become an empty list rather than null, and a missing or negative level becomes 0.
    const auto cells = answer.getOr(0).records<BoardData>();
    friendPart_.setBoardData(cells.isNull() ? RecordList<BoardData>::makeEmpty() : cells);
    friendPart_.friendBoardLevel = std::max(0, answer.getOr(1).integerOr(0));
    next();
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_GET_FRIENDDATA, 0), bind(onAnswer));
}

// Collects the leader book ids of the player and of everyone in the three lists, so that the icons
// are there when the board and the dialogs ask for them. A player without a leader book adds no
// id.
void FriendScene::loadBookIcons(const Ref<TaskQueue>& target) {
  std::vector<std::int32_t> ids;
  if (const Ref<BookData> leader = UserDataWrapper::wrapper().getCurrentLeaderBook()) ids.push_back(leader->bookId);
  for (const auto* list :
       {&friendPart_.getFriendList(), &friendPart_.getFollowList(), &friendPart_.getFollowerList()}) {
    for (const std::int32_t id : leaderBooks(*list)) ids.push_back(id);
  }
  icons_->addLoadTask(target, ids);
}

// The list dialog calls this with its own queue, since the players found by the search need not be
// in any of the lists loaded with the screen.
void FriendScene::loadBookIconList(const Ref<TaskQueue>& target, const RecordList<UserProfileData>& profiles) {
  icons_->addLoadTask(target, leaderBooks(profiles));
}

void FriendScene::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  applying_ = make<FriendMenuButton>(true, friendPart_.getNumFollows());
  pending_ = make<FriendMenuButton>(true, std::max(0, friendPart_.getNumFollowers()));
  search_ = make<FriendMenuButton>();
  applying_->setup(layout->get("btn_applying"));
  pending_->setup(layout->get("btn_pending"));
  search_->setup(layout->get("btn_friendsearch"));
  friendBoard_ = make<FriendBoardUI>(*this, friendPart_, UserDataWrapper::wrapper().getMyUserProfileData());
  // The device keeps the board as this visit has seen it from the start, so that a game killed on this screen marks no
  // level again that the player has already been shown.
  queue->addTask(bind([this] {
    // The task ends when the board's setup calls back, not when setup returns. Without taskDone
    // the queue would not finish, and the screen would stay hidden, as it is shown at ratio 1.
    friendBoard_->setup(displaySprite, bind([this] {
                          writeDeviceCache();
                          queue->taskDone();
                        }));
  }));

  applying_->setButtonCallback(bind([this] {
    // A second tap while a list dialog is on the stack would otherwise push another one and
    // overwrite the reference to the first.
    if (!Engine::containsSceneStack<FriendListDialog>()) {
      friendListDialog = FriendListDialog::showApplyings(*this, friendPart_.getFollowList());
    }
  }));
  pending_->setButtonCallback(bind([this] {
    if (!Engine::containsSceneStack<FriendListDialog>()) {
      friendListDialog = FriendListDialog::showPenddings(*this, friendPart_.getFollowerList());
    }
  }));
  search_->setButtonCallback(bind(&FriendScene::openSearch));

  info_ = layout->get<Sprite>("infoSprite");
  for (const std::string_view name : INFO_TEXTS)
    infoTexts_.emplace(name, DisplayTreeUtil::get<ColorTextField>(*info_, name));
  infoIcon_ = DisplayTreeUtil::get<Image>(*info_, "friendicon");
  profileButton_ = DisplayTreeUtil::get(*info_, "btn_profile");
  checkButton_ = DisplayTreeUtil::get(*info_, "btn_friendbord_check");
  profileButton_->addEventListener(Event::TRIGGERED, bind(&FriendScene::showProfile));
  for (const auto& button : {applying_, pending_, search_}) button->setVisible(true);
  // refresh uses the menu buttons and the root sprite, so it can run only after they have been set
  // up above.
  refresh();
  // visibleFriendInfo compares against this state, so the panel starts out hidden and the first
  // chosen friend fades it in.
  info_->setVisible(false);
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void FriendScene::openSearch() {
  // The flag covers the time between the tap and the answer, when no dialog is on the stack yet;
  // the stack check covers the time after it.
  if (searching_ || Engine::containsSceneStack<FriendListDialog>()) return;
  searching_ = true;
  Engine::showLoading();
  Engine::lockTouchInput(this);
  const auto onAnswer = [this](const Value& answer) {
    // The flag, the loading display and the touch lock are all undone before the dialog opens, so
    // that it can take input.
    searching_ = false;
    Engine::hideLoading();
    Engine::unlockTouchInput(this);
    // The recommended players are at index 1 of the answer.
    friendListDialog = FriendListDialog::showSearch(*this, answer.getOr(1).records<UserProfileData>());
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_GET_RECOMMEND_FRIENDLIST, 0),
                                    bind(onAnswer));
}

void FriendScene::addedToContainer() {
  Hub& hub = Hub::get();
  hub.show(Hub::VISIBLE_ON_FRIEND_GUILD);
  if (!UserDataWrapper::wrapper().isCompletedTutorial()) hub.setDisableButtonsForTutorial();
  hub.showNoticeDialog(NOTICE_FRIEND, 0);
}

void FriendScene::transitionOpenFinished() {
  Hub::get().showClearMissionSkit();
}

void FriendScene::refresh() {
  // Guards the calls that come before bindLayout, when neither the buttons nor the texts exist.
  if (!displaySprite) return;
  applying_->refresh(friendPart_.getNumFollows());
  pending_->refresh(friendPart_.getNumFollowers());
  Hub::get().refresh();
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "friendnum")
      ->setText(std::to_string(friendPart_.getFriendNum()));
  DisplayTreeUtil::get<ColorTextField>(*displaySprite, "unplaced")
      ->setText(std::to_string(friendPart_.getNewFriendList().size()));
  if (friendBoard_) friendBoard_->refresh();
}

void FriendScene::setText(std::string_view name, const std::string& text) {
  infoTexts_.at(std::string(name))->setText(text);
}

// Fills the panel for a slot, with or without a friend in it. The slot number doubles as the
// ability id, and both values are kept for showProfile.
void FriendScene::changeFriendInfo(const Ref<UserProfileData>& profile, int slot) {
  selectedUserProfileData_ = profile;
  abilityID_ = slot;
  const Ref<FriendAbilityDef> def = GameSetting::def()->friendAbilityMap.get(slot);
  if (profile) {
    // A friend may have no cell on the board; level and play count then read 0.
    const Ref<BoardData> cell = friendPart_.getFriendData(profile->encodedUid);
    setText("friendname", plainText(profile->playerName));
    const Ref<Texture> icon = icons_->getIconOf(profile->leaderBookId);
    infoIcon_->setVisible(static_cast<bool>(icon));
    // Without an icon the image is hidden and keeps its old texture, so that no other player's
    // icon shows.
    if (icon) infoIcon_->setTexture(icon);
    setText("ability", VyxUtil::getFriendAbilityName(def, cell));
    setText("abilityinfo", VyxUtil::getFriendAbilityDesc(def, cell));
    setText("friendLevel", std::to_string(cell ? VyxUtil::getFriendLevel(cell) : 0));
    setText("playnum", std::to_string(cell ? cell->playCount : 0));
    setText("lastplayTime",
            ElapsedTime::convertTimeText(TimeZoneUtil::epochMillisToOffsetSecs(), profile->lastPlaySecs));
    for (int job = 0; job < 4; ++job) {
      setText("rankLevel" + std::to_string(job), std::to_string(VyxUtil::getJobRank(*profile, job)));
    }
  } else {
    // All texts are first set to "-", and the ability's name and description are written over that
    // afterwards. In the other order they would be lost.
    for (const std::string_view name : INFO_TEXTS) setText(name, NONE);
    setText("ability", VyxUtil::getFriendAbilityName(def));
    setText("abilityinfo", VyxUtil::getFriendAbilityDesc(def));
    infoIcon_->setVisible(false);
  }
  profileButton_->setVisible(static_cast<bool>(profile));
  checkButton_->setVisible(false);
  SoundManager::playEffect("btn_normal");
  // The owner's slot fills the texts like any other but does not open the panel, and an empty slot
  // closes it.
  visibleFriendInfo(profile && slot != FriendBoardUI::OWNER_INDEX);
}

// Does nothing if the panel is already in, or on its way to, the wanted state. During a fade-out
// visible() is still true and infoHiding_ is true, so the panel counts as hidden: a call with true
// goes on, a second call with false returns.
void FriendScene::visibleFriendInfo(bool visible) {
  // A panel that fades out counts as hidden already, so that a slot tapped meanwhile brings it back.
  if (!info_ || (info_->visible() && !infoHiding_) == visible) return;
  infoHiding_ = !visible;
  if (visible) {
    // Finishing the fade-out ends its callback's hiding first.
    TweenAnimator::startItself(info_, "show");
    info_->setVisible(true);
  } else {
    TweenAnimator::startItself(info_, "hide", false, bind([this] {
                                 // The flag tells whether hiding is still wanted. If the panel was
                                 // asked for again during the fade-out, the flag is already false
                                 // and the callback leaves the panel visible.
                                 if (!std::exchange(infoHiding_, false)) return;
                                 info_->setVisible(false);
                               }));
  }
}

void FriendScene::showProfile() {
  if (!selectedUserProfileData_) return;
  // The friend model's own record is preferred. If it has none for this player, a copy is marked
  // as not followed, so that the record kept for the slot stays unchanged.
  Ref<UserProfileData> profile = friendPart_.getProfile(selectedUserProfileData_->encodedUid);
  if (!profile) {
    profile = make<UserProfileData>(*selectedUserProfileData_);
    profile->followState = UserProfileData::FOLLOWSTATE_NONE;
  }
  // The player's own profile gets -1 in place of an ability slot.
  const bool own = profile->encodedUid == UserDataWrapper::data()->encodedUid;
  userProfileDialog = UserProfileDialog2::show(profile, nullptr, itemHandler(),
                                               icons_->getIconOf(profile->leaderBookId), own ? -1 : abilityID_);
}

UserProfileDialog2::ActionCallback FriendScene::itemHandler() {
  return bind([this](const std::string& type, const Ref<UserProfileData>& who) { processItemEventHandler(type, who); });
}

void FriendScene::processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile) {
  if (type == FriendListDialog::EVENT_ADD_BOARD) {
    // Putting a friend on the board needs a confirmation first. The callback holds the profile,
    // and the list dialog may be gone by the time the player answers, hence the check before it is
    // closed.
    const std::string question =
        StringUtil::replaceFirst(GameSetting::getUIText("friend.list.addboard"), "%1", plainText(profile->playerName));
    MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, question, bind([this, profile](int button) {
                          if (button != MessageDialog::RESULT_POSITIVE) return;
                          addFriendBoard(profile);
                          if (friendListDialog) friendListDialog->processCloseDialog();
                        }));
    return;
  }
  // The first callback carries out a follow or unfollow through this screen; the second updates
  // the display without emptying a slot.
  FriendDataManager::processItemEventHandler(
      type, profile, bind([this](const Ref<UserProfileData>& who, bool apply) { processFriendRequest(who, apply); }),
      bind([this, profile] { showFollowChange(profile, false); }));
}

void FriendScene::processFriendRequest(const Ref<UserProfileData>& profile, bool apply, Action callback,
                                       Action onRefused) {
  // The screen follows only while it lives; the caller's callback runs in any case, as it may release a lock.
  const Action follow = bind([this, profile, apply] { showFollowChange(profile, !apply); });
  // The screen is brought up to date before the caller's callback runs, so the callback already
  // meets the new state. An unfollow, with apply false, arrives in showFollowChange as removed
  // true.
  const auto onDone = [follow, callback = std::move(callback)] {
    follow();
    if (callback) callback();
  };
  FriendDataManager::processFriendRequest(profile, apply, bindStatic(onDone), std::move(onRefused));
}

void FriendScene::showFollowChange(const Ref<UserProfileData>& profile, bool removed) {
  // The board is changed and saved before the dialogs and counts are redrawn. A new follow leaves
  // the board and the device's copy alone.
  if (removed && friendBoard_) {
    friendBoard_->removeFriend(profile->encodedUid);
    writeDeviceCache();
  }
  if (friendListDialog) {
    // The state has to reach the dialog's own records before setupList builds the rows from them.
    friendListDialog->takeFollowState(*profile);
    friendListDialog->setupList();
  }
  if (userProfileDialog) userProfileDialog->refresh();
  refresh();
}

void FriendScene::addFriendBoard(const Ref<UserProfileData>& profile) {
  if (friendBoard_) friendBoard_->addFriend(profile);
  writeDeviceCache();
  refresh();
}

// Writes the board and its level to the device, and does nothing if there is no local data. A null
// board keeps the cells stored earlier but still updates the level.
void FriendScene::writeDeviceCache() {
  const Ref<LocalData>& local = DataStorage::getLocalData();
  if (!local) return;
  const RecordList<BoardData>& cells = friendPart_.getBoardData();
  if (!cells.isNull()) {
    auto copy = RecordList<BoardData>::makeEmpty();
    for (const Ref<BoardData>& cell : cells) {
      // The cells are copied one by one, so that later changes to the live board do not reach the
      // stored data before the next write. Null cells are dropped.
      if (cell) copy.push_back(make<BoardData>(*cell));
    }
    local->friendData = copy;
  }
  local->friendBoardLevel = friendPart_.friendBoardLevel;
  DataStorage::saveLocalData();
}

void FriendScene::onDispose() {
  if (friendBoard_) friendBoard_->dispose();
  icons_->dispose();
  // An open profile dialog reports its actions to this screen, so it goes together with it.
  if (userProfileDialog) userProfileDialog->dispose();
  BaseScene::onDispose();
  // The last write can follow the disposal because it reads friendPart_, which the screen refers
  // to but does not own.
  writeDeviceCache();
}

}  // namespace vyx
