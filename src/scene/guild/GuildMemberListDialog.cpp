/*
 * Builds the list of waiting members in two stages: the row layout and the book icons load through
 * rows_, then the dialog's own layout through queue, because filling the list needs the results of
 * the first stage. A tap on a row travels from MemberRow through its callback to
 * processItemEventHandler, which asks for confirmation, hands the member and the slot to
 * GuildScene and closes the dialog. The scene is held by reference, so it must outlive the dialog.
 */
#include "scene/guild/GuildMemberListDialog.h"

#include "base/StringUtil.h"
#include "base/TimeZoneUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/master/VyxUtil.h"
#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/tween/TweenAnimator.h"
#include "scene/guild/GuildListRow.h"
#include "scene/guild/GuildScene.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/MessageDialog.h"
#include "ui/social/ElapsedTime.h"

namespace vyx {
namespace {

// What one row carries as its data. The icon is looked up when the list is filled, so a row can
// draw itself without asking the scene.
struct MemberItem {
  Ref<UserProfileData> profileData;
  int listMode = 0;
  Ref<Texture> leaderBookIcon;
};

/// A waiting member: name, leader book and how long ago they played.
class MemberRow : public GuildListRow {
public:
  using Tap = Callback<void(const std::string&, const Ref<UserProfileData>&)>;

  MemberRow(Ref<SpriteExtractor> extractor, Tap onTap) : GuildListRow(std::move(extractor)), onTap_(std::move(onTap)) {}

protected:
  void initialize() override {
    GuildListRow::initialize();
    // These rows react to a tap on the row as a whole, so the layout's action buttons are hidden
    // and also made untouchable.
    for (const char* name : {"btn_approve", "btn_reject", "btn_request_cancel"}) {
      const auto action = DisplayTreeUtil::get(*button_, name);
      action->setVisible(false);
      action->setTouchable(false);
    }
    DisplayTreeUtil::get(*button_, "infoSprite")->setVisible(false);
  }
  void tapped() override {
    // A row without an item ignores the tap. fillList gives its items LIST_MODE_QUEUING, so a tap
    // here reports "add_board".
    if (const MemberItem* item = data().get<MemberItem>()) {
      onTap_(item->listMode == GuildMemberListDialog::LIST_MODE_QUEUING ? "add_board" : "status_info",
             item->profileData);
    }
  }
  // Writes the item into children of button_, so initialize must have run before. Without an item
  // or a profile it returns before touching anything.
  void commitData() override {
    const MemberItem* item = data().get<MemberItem>();
    if (!item || !item->profileData) return;
    const UserProfileData& profile = *item->profileData;
    DisplayTreeUtil::get<ColorTextField>(*button_, "player_name")->setText(plainText(profile.playerName));
    DisplayTreeUtil::get<ColorTextField>(*button_, "lastplay_value")
        ->setText(ElapsedTime::convertGuildTimeText(TimeZoneUtil::epochMillisToOffsetSecs(), profile.lastPlaySecs));
    showIcon(item->leaderBookIcon);
    DisplayTreeUtil::get(*button_, "lastplay_container")->setVisible(true);
    DisplayTreeUtil::get(*button_, "request_time_container")->setVisible(false);
    // Comes last, so that what is cached already has the texts and the icon set above.
    button_->enableDrawCache();
  }

private:
  Tap onTap_;
};

}  // namespace

Ref<GuildMemberListDialog> GuildMemberListDialog::showQueuingGuildMember(GuildScene& scene,
                                                                         const RecordList<UserProfileData>& profiles,
                                                                         int slotIndex, Action cancelCallback) {
  auto dialog = make<GuildMemberListDialog>(scene, profiles, slotIndex, std::move(cancelCallback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

GuildMemberListDialog::GuildMemberListDialog(GuildScene& scene, const RecordList<UserProfileData>& profiles,
                                             int slotIndex, Action cancelCallback)
    : BaseScene(TYPE_CAPTURED_COVER),
      scene_(scene),
      profiles_(profiles),
      slotIndex_(slotIndex),
      cancalCallback_(std::move(cancelCallback)) {}

void GuildMemberListDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(rows_, "_GuildMemberListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               row_ = SpriteExtractor::forGross(layout->object, layout);
                             }));
  scene_.loadBookIcons(rows_);
  // The second stage waits for ratio 1, because bindLayout fills the list straight away and needs
  // row_ and the icons by then. Only the second queue gets onProgress, so the first stage reports
  // nothing to the caller.
  rows_->startTask(bind([this, onProgress](double ratio) {
    if (ratio < 1) return;
    Engine::setupLayoutForTask(queue, "GuildMemberListDialog", bind(&GuildMemberListDialog::bindLayout));
    // bindLayout leaves the root hidden; it appears once the whole queue is done.
    queue->registerOnProgress(bind([this](double done) {
      if (done >= 1) displaySprite->setVisible(true);
    }));
    queue->startTask(onProgress);
  }));
}

void GuildMemberListDialog::bindLayout(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  // The cancel callback belongs to this button alone: a confirmed choice closes the dialog without
  // calling it.
  layout->get("btn_back")->addEventListener(Event::TRIGGERED, bind([this] {
                                              if (cancalCallback_) cancalCallback_();
                                              close();
                                            }));
  layout->get("message")->setVisible(false);
  const auto info = layout->get("infoSprite");
  // The slot index is itself the key of the ability, so the panel describes the slot and not a
  // member.
  const Ref<GuildAbilityDef> def = GameSetting::def()->guildAbilityMap.get(slotIndex_);
  DisplayTreeUtil::get<ColorTextField>(*info, "ability")->setText(VyxUtil::getGuildAbilityName(def));
  DisplayTreeUtil::get<ColorTextField>(*info, "abilityinfo")->setText(VyxUtil::getGuildAbilityDesc(def));
  list_ = layout->get<List>("list");
  fillList();
  displaySprite->setVisible(false);
  addChild(displaySprite);
}

void GuildMemberListDialog::addedToContainer() {
  TweenAnimator::startItself(displaySprite, "show");
}

void GuildMemberListDialog::fillList() {
  // A negative guildDropoutSecs marks a profile that has not dropped out: -1 is listed, while 0 or
  // any later time is left out. Null profiles are passed over.
  std::vector<MemberItem> items;
  for (const Ref<UserProfileData>& profile : profiles_) {
    // Those who dropped out never come back to the board.
    if (profile && profile->guildDropoutSecs < 0) {
      items.push_back({profile, LIST_MODE_QUEUING, scene_.getIconOf(profile->leaderBookId)});
    }
  }
  // With nobody to offer, the list is hidden and gets no data, and rowCount gives 0.
  if (items.empty()) {
    list_->setVisible(false);
    return;
  }
  list_->setLayout(GuildListRow::tiles());
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> {
    return make<MemberRow>(row_, bind([this](const std::string& type, const Ref<UserProfileData>& profile) {
                             processItemEventHandler(type, profile);
                           }));
  }));
  list_->setDataProvider(make<ListCollection>(items));
}

int GuildMemberListDialog::rowCount() const {
  return GuildListRow::rowCount(list_);
}

void GuildMemberListDialog::processItemEventHandler(const std::string& type, const Ref<UserProfileData>& profile) {
  // Other row events, such as "status_info", end here without effect.
  if (type != EVENT_ADD_BOARD || !profile) return;
  // The leader may place himself too; that question has its own text, without a name to fill in.
  const bool own = profile->encodedUid == UserDataWrapper::data()->encodedUid;
  const std::string message = own ? GameSetting::getUIText("guild.list.addboard.self")
                                  : StringUtil::replaceFirst(GameSetting::getUIText("guild.list.addboard.member"), "%1",
                                                             plainText(profile->playerName));
  MessageDialog::show(MessageDialog::TYPE_MESSAGE_CONFIRM, message, bind([this, profile](int button) {
                        // Any other answer leaves the dialog open, so that another member can be
                        // chosen.
                        if (button != MessageDialog::RESULT_POSITIVE) return;
                        scene_.setMemberToGuildboard(profile, slotIndex_);
                        close();
                      }));
}

void GuildMemberListDialog::close() {
  // The dialog may already have left the stack when a late answer arrives; it is popped only while
  // it is still there.
  if (Engine::isOnSceneStack(*this)) Engine::popScene(this);
}

}  // namespace vyx
