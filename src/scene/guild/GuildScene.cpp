/*
 * Runs the guild screen in two forms: a member gets the board, a player without a guild the
 * recommended guilds. setupProgress fetches what the form needs, setupLayout builds the layout,
 * and init adds a last task to the same queue, so loading ends only when the board or the list
 * dialog is ready. UserDataWrapper::guildPart() is the shared state, and readModel copies parts of
 * it into fields that must be read again after it changes. Pushes from the web socket alter that
 * state while the screen lives. Joining, dropping out and being removed end in reenter.
 */
#include "scene/guild/GuildScene.h"

#include <utility>

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "data/storage/DataStorage.h"
#include "engine/Engine.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "scene/guild/GuildCreateDialog.h"
#include "scene/guild/GuildJoinDialog.h"
#include "scene/guild/GuildListDialog.h"
#include "scene/guild/GuildSearchSelectDialog.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sound/SoundManager.h"
#include "ui/Hub.h"
#include "ui/MessageDialog.h"
#include "ui/Navigator.h"
#include "ui/social/AbilityBoard.h"
#include "ui/social/ElapsedTime.h"
#include "ui/social/OwnGuild.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

// Names of the texts inside infoSprite. bindLayout looks each of them up and setText knows no
// others, so a new text has to be listed here and be present in the layout.
constexpr auto INFO_TEXTS =
    std::to_array<std::string_view>({"friendname", "ability", "abilityinfo", "friendLevel", "playnum", "lastplayTime",
                                     "rankLevel0", "rankLevel1", "rankLevel2", "rankLevel3"});
constexpr const char* NONE = "-";
constexpr int NOTICE_GUILD = 5;

/// Why the server turned a join down. A code that the texts do not know, as a spoilt answer brings, gets the general
/// refusal rather than a bare key.
std::string joinRefusalText(std::int32_t code) {
  // Code 3, for instance, looks up guild.join.error3. joinGuild passes -1 when the answer holds no
  // code, which makes the key guild.join.error-1.
  constexpr std::string_view REFUSED = "guild.join.error";
  return GameSetting::getUITextOr(std::string(REFUSED) + std::to_string(code), REFUSED);
}

std::int32_t myUid() {
  return UserDataWrapper::data()->encodedUid;
}

}  // namespace

GuildScene::GuildScene() : BaseScene(TYPE_COVER_ALL) {
  GuildJoinDialog::createSingleton();
  // The socket opens before the board and the layout exist, so the push handling has to allow for
  // a missing guildBoard_ and info_.
  connect();
  readModel();
}

// The two flags are copies: a change in the guild part does not reach them until this runs again,
// as init and reloadGuildBoard make it do.
void GuildScene::readModel() {
  const GuildPart& guild = UserDataWrapper::guildPart();
  isAffiliation = guild.isAffiliationGuild();
  isGuildLeader_ = guild.isGuildLeader(myUid());
  boardUserProfileList = guild.getGuildMembers();
}

bool GuildScene::connect() {
  // One connection at a time: a second call changes nothing and returns false. Below, the listener
  // is set before open(), so that no push arrives unheard.
  if (webSocketRequestor_) return false;
  webSocketRequestor_ = make<WebSocketRequestor>(std::string(MESSENGER_ENDPOINT));
  webSocketRequestor_->setPacketListener(Servlet::GENERAL_PUSH_PACKET, bind(&GuildScene::onPacketReceived));
  webSocketRequestor_->open();
  return true;
}

void GuildScene::close() {
  // A repeated call does nothing. The field is emptied before the requestor is disposed, so
  // connect could build a new one afterwards.
  if (!webSocketRequestor_) return;
  webSocketRequestor_->close();
  webSocketRequestor_->removePacketListener();
  std::exchange(webSocketRequestor_, nullptr)->dispose();
}

void GuildScene::setupProgress(const ProgressCallback& onProgress) {
  // Kept in a field because setupLayout needs it later, when a server answer arrives and this call
  // has returned.
  onProgress_ = onProgress;
  const GuildPart& guild = UserDataWrapper::guildPart();
  guildBoard_ = make<GuildBoardUI>(*this, boardUserProfileList, guild.getGuildLeaderProfileData(), isGuildLeader_);
  // Another screen learnt first that the player is out of the guild: the player is told here all the same.
  if (guild.untoldLeave != OwnGuild::CODE_OK) return leaveFor(guild.untoldLeave);
  if (isAffiliation) {
    // The layout waits for onOwnGuild, so the board is built from the data the server has just
    // sent.
    HttpConnector::main().sendRequest(PacketUtil::create(Servlet::PACKET_GET_AFFILIATION_GUILD_DATA),
                                      bind(&GuildScene::onOwnGuild));
    return;
  }
  // The list is fetched before the layout, so that init can build the dialog from recommendList_.
  // A request without an answer leaves it null, and init then asks again.
  createRecommendList(0, bind([this](const RecordList<GuildData>& list) {
                        recommendList_ = list;
                        setupLayout();
                      }));
}

void GuildScene::onOwnGuild(const Value& answer) {
  if (answer.isNull()) return;
  switch (answer.getOr(0).integerOr(-1)) {
    case OwnGuild::CODE_OK:
      OwnGuild::store(answer);
      // The member list taken in the constructor predates this answer, so it is read again before
      // the layout is built.
      boardUserProfileList = UserDataWrapper::guildPart().getGuildMembers();
      return setupLayout();
    case OwnGuild::CODE_REMOVED:
    case OwnGuild::CODE_GONE: return leaveFor(answer.getOr(0).integer());
    default: return;
  }
}

/// The set-up never ends: the dialog stands over the loading screen, and its close replaces the scene.
void GuildScene::leaveFor(std::int32_t code) {
  const std::string_view textKey = code == OwnGuild::CODE_REMOVED ? "guild.kick.message.desc" : "guild.join.error3";
  // The guild data is reset before the dialog shows, so that whatever reenter opens starts from a
  // model without a guild.
  UserDataWrapper::guildPart().resetGuildData();
  isAffiliation = false;
  // Loading never reaches its end on this path, so touch input is unlocked here; otherwise the
  // player could not close the dialog.
  Engine::unlockTouchInput(0);
  MessageDialog::show(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText(textKey), bindStatic([](int) {
                        Hub::get().sendChangeState(Hub::STATE_GUILD, bindStatic(&GuildScene::reenter));
                      }));
}

void GuildScene::reenter() {
  Navigator::get().toGuild();
}

// Asks for one page of guilds and passes a list to the callback. Null means that there was no
// answer; an empty list means that the answer held no guild, or no map in its second place. init
// and showRecommendList rely on the difference, asking the server only on null. Map values that
// are not GuildData are passed over.
void GuildScene::createRecommendList(std::int32_t page, Callback<void(const RecordList<GuildData>&)> callback) {
  const auto onAnswer = [callback](const Value& answer) {
    if (answer.isNull()) return callback(nullptr);
    auto guilds = RecordList<GuildData>::makeEmpty();
    const Value map = answer.getOr(1);
    if (map.isIntMap()) {
      for (const auto& [gid, value] : map.intMap()) {
        if (const auto guild = value.as<GuildData>()) guilds.push_back(guild);
      }
    }
    callback(guilds);
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_GET_GUILD_INFO_LIST, page),
                                    bind(onAnswer));
}

void GuildScene::setupLayout() {
  // A root from an earlier build is taken off the screen before bindLayout puts the new one into
  // the same field.
  if (displaySprite) displaySprite->removeFromParent(true);
  Engine::setupLayoutForTask(queue, "GuildLayout", bind(&GuildScene::bindLayout));
  // bindLayout leaves the root hidden and unattached. It joins the scene at ratio 1, after the
  // tasks that init has added to the queue, so a half-built board is not seen.
  queue->registerOnProgress(bind([this](double ratio) {
    if (ratio < 1 || !displaySprite) return;
    addChild(displaySprite);
    displaySprite->setVisible(true);
  }));
  queue->startTask(onProgress_);
}

void GuildScene::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  info_ = layout->get<Sprite>("infoSprite");
  for (const std::string_view name : INFO_TEXTS)
    infoTexts_.emplace(name, DisplayTreeUtil::get<ColorTextField>(*info_, name));
  friendIcon_ = DisplayTreeUtil::get<Image>(*info_, "friendicon");
  classIcon_ = DisplayTreeUtil::get<Image>(*info_, "classicon");
  kick_ = DisplayTreeUtil::get(*info_, "btn_guildmember_kick");
  scale_ = layout->get("btn_change");
  create_ = layout->get("btn_create");
  search_ = layout->get("btn_guildsearch");
  dropout_ = layout->get("btn_dropout");
  scale_->addEventListener(
      Event::TRIGGERED, bind([this] {
        guildBoard_->setGuildMemberItemScale(AbilityBoard::toggledScale(guildBoard_->currentViewScale()));
      }));
  kick_->addEventListener(Event::TRIGGERED, bind([this] {
                            // The question names the member selected now. kickGuildMember looks at
                            // the selection again after the answer, because a removal push may
                            // have cleared it while the question was open.
                            if (!selectedUserProfileData_) return;
                            const std::string question =
                                StringUtil::replaceFirst(GameSetting::getUIText("guild.board.kick"), "%1",
                                                         plainText(selectedUserProfileData_->playerName));
                            MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, question, bind([this](int button) {
                                                  if (button == MessageDialog::RESULT_POSITIVE) kickGuildMember();
                                                }));
                          }));
  create_->addEventListener(Event::TRIGGERED, bind([this] {
                              GuildCreateDialog::show(bind([this](int result) {
                                // reloadGuildBoard reads the flag again from the model, so the new
                                // guild must be stored there before this result comes. reflash
                                // follows it to swap the buttons according to that flag.
                                isAffiliation = result == GuildCreateDialog::RESULT_CREATED;
                                if (!isAffiliation) return;
                                reloadGuildBoard();
                                reflash();
                              }));
                            }));
  search_->addEventListener(Event::TRIGGERED, bind([this] {
                              // No list is passed, so showRecommendList asks the server, while
                              // found guilds go straight on to the dialog. Neither passes a
                              // target, so the dialog is pushed as soon as it is built.
                              GuildSearchSelectDialog::show(bind([this] { showRecommendList(); }),
                                                            bind([this](int mode, const RecordList<GuildData>& list) {
                                                              prepareGuildListDialog(mode, list);
                                                            }));
                            }));
  dropout_->addEventListener(Event::TRIGGERED, bind(&GuildScene::dropaoutGuild));
  scale_->setVisible(isAffiliation);
  kick_->setVisible(isGuildLeader_);
  info_->setVisible(false);
  displaySprite->setVisible(false);
  reflash();
  init();
}

// Runs inside bindLayout, while the queue is working, and adds one more task to it. That task ends
// only when its done callback is called, so loading stays open until the board or the list dialog
// is ready.
void GuildScene::init() {
  readModel();
  if (isAffiliation) {
    const auto icons = make<TaskQueue>();
    loadBookIcons(icons);
    // The icons have a queue of their own inside this one task, which lets initData and setup wait
    // for all of them.
    queue->addTask(bind([this, icons] {
      icons->startTask(bind([this](double ratio) {
        if (ratio < 1) return;
        guildBoard_->initData(boardUserProfileList, UserDataWrapper::guildPart().getGuildLeaderProfileData(),
                              isGuildLeader_);
        guildBoard_->setup(displaySprite, queue->doneCallback());
      }));
    }));
    return;
  }
  queue->addTask(bind([this] {
    const auto prepare = [this](const RecordList<GuildData>& list) {
      prepareGuildListDialog(LIST_MODE_RECOMMEND, list, queue);
    };
    // Null means that the earlier request brought no answer. An empty list is not null and is used
    // as it is.
    if (recommendList_.isNull()) return createRecommendList(0, bind(prepare));
    prepare(recommendList_);
  }));
}

// Create and search are for players without a guild, dropping out for members, so the two groups
// are not shown together. The callers must have set isAffiliation before.
void GuildScene::reflash() {
  create_->setVisible(!isAffiliation);
  search_->setVisible(!isAffiliation);
  dropout_->setVisible(isAffiliation);
}

// A list dialog built during loading waits in guildListDialog until the scene is on screen, and is
// then pushed on top of it.
void GuildScene::addedToContainer() {
  Hub::get().show(Hub::VISIBLE_ON_FRIEND_GUILD);
  // Shown once: kept after it closes, it would hold its rows and their pictures for as long as this screen stays.
  if (guildListDialog && !isAffiliation) {
    Engine::pushScene(std::exchange(guildListDialog, nullptr), TransitionEffect::TYPE_NONE, false);
  }
  Hub::get().showNoticeDialog(NOTICE_GUILD, 0);
}

void GuildScene::transitionOpenFinished() {
  Hub::get().showClearMissionSkit();
  const Ref<LocalData>& local = DataStorage::getLocalData();
  // Without saved data the comparison starts from rank 0. onDispose stores the rank, so the next
  // visit compares with the one seen last.
  const std::int32_t saved = local ? local->guildRank : 0;
  const std::int32_t rank = UserDataWrapper::guildPart().guildRank;
  const ByteList& sides = GameSetting::rule()->guildBoardElementNumMap;
  // The message needs a larger board and not just a higher rank: if ranks 2 and 3 have the same
  // side, a rise from 2 to 3 shows nothing.
  if (rank > saved && AbilityBoard::sideOf(sides, saved) < AbilityBoard::sideOf(sides, rank)) {
    MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE, GameSetting::getUIText("guild.list.lvup"));
  }
}

// Only adds the loading to the target; the caller has to start that queue and wait for it before
// getIconOf can be relied on. GuildMemberListDialog passes its own queue here.
void GuildScene::loadBookIcons(const Ref<TaskQueue>& target) {
  // Members may have joined since the list was last read.
  if (isAffiliation) boardUserProfileList = UserDataWrapper::guildPart().getGuildMembers();
  std::vector<std::int32_t> ids;
  for (const Ref<UserProfileData>& member : boardUserProfileList) {
    if (member) ids.push_back(member->leaderBookId);
  }
  icons_->addLoadTask(target, ids);
}

void GuildScene::loadGuildLeaderBookIcon(const Ref<TaskQueue>& target, const RecordList<GuildData>& guilds) {
  std::vector<std::int32_t> ids;
  // Null guilds and guilds without a leader contribute no icon.
  for (const Ref<GuildData>& guild : guilds) {
    if (const auto leader = guild ? guild->leader() : nullptr) ids.push_back(leader->leaderBookId);
  }
  icons_->addLoadTask(target, ids);
}

// The name must be one of INFO_TEXTS and the layout must be bound, since at() finds only what
// bindLayout has put into the map.
void GuildScene::setText(std::string_view name, const std::string& text) {
  infoTexts_.at(std::string(name))->setText(text);
}

// Fills the info panel for one slot and makes its member the one that a kick would concern. A null
// profile stands for a slot without a member: the member's texts become dashes, the kick button is
// hidden, and the slot's ability is still described. The player's own profile is turned away
// before anything changes, so a leader cannot select himself for a kick.
void GuildScene::changeGuildMemberInfo(const Ref<UserProfileData>& profile, int slotIndex, bool visible) {
  if (!info_) return;
  if (profile && profile->encodedUid == myUid()) return;
  const Ref<GuildAbilityDef> def = GameSetting::def()->guildAbilityMap.get(slotIndex);
  selectedUserProfileData_ = profile;
  kick_->setVisible(profile && isGuildLeader_);
  if (!profile) {
    // This puts dashes into the ability texts too; the lines after the branch overwrite them with
    // those of the slot.
    for (const std::string_view name : INFO_TEXTS) setText(name, NONE);
  } else {
    // A member who has no cell on the board gets dashes for level and play count, while the other
    // texts come from the profile.
    const Ref<BoardData> cell = UserDataWrapper::guildPart().getGuildBoardData(profile->encodedUid);
    setText("friendname", plainText(profile->playerName));
    setText("friendLevel", cell ? std::to_string(cell->boardLevel) : NONE);
    setText("playnum", cell ? std::to_string(cell->playCount) : NONE);
    setText("lastplayTime",
            ElapsedTime::convertGuildTimeText(TimeZoneUtil::epochMillisToOffsetSecs(), profile->lastPlaySecs));
    // Jobs 0 to 3 match the texts rankLevel0 to rankLevel3.
    for (int job = 0; job < 4; ++job) {
      setText("rankLevel" + std::to_string(job), std::to_string(VyxUtil::getJobRank(*profile, job)));
    }
    if (const Ref<Texture> icon = getIconOf(profile->leaderBookId)) friendIcon_->setTexture(icon);
    // Job 2 loads guildMember0@classicon2. The image changes in the callback, and a null texture
    // leaves it as it was.
    TextureCollector::loadTexture("guildMember0@classicon" + std::to_string(profile->job),
                                  bind([this](const Ref<Texture>& texture) {
                                    if (texture) classIcon_->setTexture(texture);
                                  }));
  }
  setText("ability", VyxUtil::getGuildAbilityName(def));
  setText("abilityinfo", VyxUtil::getGuildAbilityDesc(def));
  // With no icon loaded, friendIcon_ still holds the picture of the member shown before, so it has
  // to be hidden.
  friendIcon_->setVisible(profile && getIconOf(profile->leaderBookId));
  classIcon_->setVisible(static_cast<bool>(profile));
  if (info_->visible() != visible) visibleGuildMemberInfo(visible);
}

void GuildScene::visibleGuildMemberInfo(bool flag) {
  // Stops when nothing would change, so the "show" animation plays only when the panel goes from
  // hidden to shown.
  if (!info_ || info_->visible() == flag) return;
  info_->setVisible(flag);
  if (flag) TweenAnimator::startItself(info_, "show");
}

void GuildScene::kickGuildMember() {
  // The local reference keeps the member at hand whatever happens to the selection. Model, board
  // and panel drop him at once, before the request goes out.
  const Ref<UserProfileData> member = selectedUserProfileData_;
  if (!member) return;
  UserDataWrapper::guildPart().removeGuildMember(member->encodedUid);
  guildBoard_->removeGuildMember(member->encodedUid);
  visibleGuildMemberInfo(false);
  HttpConnector::main().sendRequest(PacketUtil::createWithInt(Servlet::PACKET_KICK_GUILDMEMBER, member->encodedUid),
                                    bind([this](const Value&) { selectedUserProfileData_ = nullptr; }));
}

void GuildScene::joinGuild(std::int32_t guildId, const Value& keyword) {
  const auto onAnswer = [](const Value& answer) {
    // An answer without a code counts as -1, which is handled as a refusal if it differs from
    // CODE_OK.
    const std::int32_t code = answer.getOr(0).integerOr(-1);
    if (code != OwnGuild::CODE_OK) {
      return MessageDialog::showWithoutCallback(MessageDialog::TYPE_MESSAGE_CONFIRM, joinRefusalText(code));
    }
    // The guild is stored before the state change, so that reenter finds the player as a member.
    OwnGuild::store(answer);
    Hub::get().sendChangeState(Hub::STATE_GUILD, bindStatic(&GuildScene::reenter));
  };
  HttpConnector::main().sendRequest(PacketUtil::createWithIntAndObject(Servlet::PACKET_JOIN_GUILD, guildId, keyword),
                                    bindStatic(onAnswer));
}

void GuildScene::dropaoutGuild() {
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, GameSetting::getUIText("guild.dropout"),
                      bind([this](int button) {
                        if (button != MessageDialog::RESULT_POSITIVE) return;
                        HttpConnector::main().sendRequest(
                            PacketUtil::createWithInt(Servlet::PACKET_REMOVE_GUILD, 0), bind([this](const Value&) {
                              // Nothing is cleared until the request is answered. The guild data
                              // is reset before the state change, so that reenter meets a model
                              // without a guild.
                              boardUserProfileList = nullptr;
                              selectedUserProfileData_ = nullptr;
                              isAffiliation = false;
                              UserDataWrapper::guildPart().resetGuildData();
                              Hub::get().sendChangeState(Hub::STATE_GUILD, bindStatic(&GuildScene::reenter));
                              guildBoard_->dispose();
                              SoundManager::playEffect("union_dissolve");
                            }));
                      }));
}

void GuildScene::setMemberToGuildboard(const Ref<UserProfileData>& profile, int slotIndex) {
  // The board places the member and returns the changed cell, which is what the server is told.
  // Without a cell there is nothing to send.
  const Ref<BoardData> cell = guildBoard_->setGuildMemberInfo(profile, slotIndex);
  if (!cell) return;
  HttpConnector::main().sendRequest(PacketUtil::createWithObject(Servlet::PACKET_CHANGE_GUILD_BOARD, cell),
                                    bindStatic([](const Value&) {}));
}

// Rebuilds the board on the existing layout, after a guild was created or a push has moved cells.
// The loading display covers both the icons and the setup, and goes away when the board reports
// that it is done.
void GuildScene::reloadGuildBoard() {
  Engine::showLoading();
  readModel();
  const auto icons = make<TaskQueue>();
  loadBookIcons(icons);
  icons->startTask(bind([this](double ratio) {
    if (ratio < 1) return;
    guildBoard_->initData(boardUserProfileList, UserDataWrapper::guildPart().getGuildLeaderProfileData(),
                          isGuildLeader_);
    guildBoard_->setup(displaySprite, bind([] { Engine::hideLoading(); }));
  }));
}

void GuildScene::showRecommendList(const RecordList<GuildData>& list, const Ref<TaskQueue>& target) {
  // An empty list is still a list and is shown as such; only null sends a request for page 0.
  if (!list.isNull()) return prepareGuildListDialog(LIST_MODE_RECOMMEND, list, target);
  createRecommendList(0, bind([this, target](const RecordList<GuildData>& guilds) {
                        prepareGuildListDialog(LIST_MODE_RECOMMEND, guilds, target);
                      }));
}

// Builds the list dialog in one of two ways. With a target, as during the scene's loading,
// completion only reports that queue's task as done, and the dialog waits in guildListDialog for
// addedToContainer. Without one, the loading display is shown and the finished dialog is pushed at
// once.
void GuildScene::prepareGuildListDialog(int mode, const RecordList<GuildData>& list, const Ref<TaskQueue>& target) {
  if (!target) Engine::showLoading();
  const auto icons = make<TaskQueue>();
  // The leaders' icons load first, because createGuildList starts building immediately.
  loadGuildLeaderBookIcon(icons, list);
  icons->startTask(bind([this, mode, list, target](double ratio) {
    if (ratio < 1) return;
    const auto done = target ? target->doneCallback() : Action();
    const Ref<GuildListDialog> dialog = GuildListDialog::createGuildList(*this, list, mode, bind([this, target, done] {
      if (target) return done();
      Engine::pushScene(std::exchange(guildListDialog, nullptr), TransitionEffect::TYPE_NONE, false);
    }));
    // The completion callback takes the dialog from this field, so it has to run after this
    // assignment.
    guildListDialog = dialog;
  }));
}

void GuildScene::onPacketReceived(const Ref<Packet>& packet) {
  GuildPart& guild = UserDataWrapper::guildPart();
  // Without a guild there is nothing for a join or a removal to change.
  if (!guild.isAffiliationGuild()) return;
  // The first integer names the event; what the other payload fields mean depends on it.
  const std::int32_t event = packet->payloadInt.getOr(0);
  if (event == Servlet::PACKET_SEND_GUILD_BOARDINFO) {
    if (!packet->payloadObj0.isIntMap()) return;
    bool moved = false;
    for (const auto& [uid, value] : packet->payloadObj0.intMap()) {
      // The call stands to the left of ||, so that each cell is applied. With moved first, the
      // first change would keep the remaining cells from being updated.
      if (const auto cell = value.as<BoardData>()) moved = guild.changeMemberIndex(uid, cell) || moved;
    }
    if (moved) {
      // The model has changed already, but the board is redrawn only after the player has closed
      // the message.
      MessageDialog::show(MessageDialog::TYPE_MESSAGE_CHECK, GameSetting::getUIText("guild.update.info"),
                          bind([this](int) { reloadGuildBoard(); }));
    }
  } else if (event == Servlet::PACKET_SEND_JOIN_MEMBER) {
    const auto member = packet->payloadObj0.as<UserProfileData>();
    // A push about the player himself or about a known member is ignored, so a repeated one does
    // not add the same member twice.
    if (member && member->encodedUid != myUid() && !guild.isGuildMember(member->encodedUid)) {
      guild.addGuildMember(member);
    }
  } else if (event == Servlet::PACKET_SEND_REMOVE_GUILDMEMBER) {
    const std::int32_t uid = packet->payloadInt.getOr(1);
    guild.removeGuildMember(uid);
    // The push can arrive before setupProgress has made the board.
    if (guildBoard_) guildBoard_->removeGuildMember(uid);
    // The panel must not go on showing the removed member, nor leave him selected for a kick.
    if (selectedUserProfileData_ && selectedUserProfileData_->encodedUid == uid) {
      visibleGuildMemberInfo(false);
      selectedUserProfileData_ = nullptr;
    }
    // The player himself was removed: the guild data is reset before the message, and closing that
    // message enters the guild screen again.
    if (uid == myUid()) {
      guild.resetGuildData();
      MessageDialog::show(MessageDialog::TYPE_MESSAGE_CHECK, GameSetting::getUIText("guild.kick.message.desc"),
                          bindStatic([](int) { reenter(); }));
    }
  }
}

void GuildScene::onDispose() {
  // The socket goes first, so that no push reaches a board that is being disposed.
  close();
  if (guildBoard_) guildBoard_->dispose();
  BaseScene::onDispose();
  icons_->dispose();
  if (const Ref<LocalData>& local = DataStorage::getLocalData()) {
    const GuildPart& guild = UserDataWrapper::guildPart();
    auto cells = RecordList<BoardData>::makeEmpty();
    for (const Ref<BoardData>& cell : guild.getBoardData()) {
      // Copies are stored, so later changes to the live cells do not alter what was saved. Empty
      // entries are dropped.
      if (cell) cells.push_back(make<BoardData>(*cell));
    }
    local->guildBoardData = cells;
    // The rank that transitionOpenFinished compares with on the next visit.
    local->guildRank = guild.guildRank;
    DataStorage::saveLocalData();
  }
}

}  // namespace vyx
