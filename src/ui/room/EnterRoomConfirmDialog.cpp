/*
 * Shows a found party before the player joins it and reports the decision. The layout holds two
 * cards, one for a zone and one for a story; a storyId above 0 picks the story card, and the other
 * is hidden. The dialog stays invisible while the pictures of the chosen card load, then appears
 * complete. Either button ends in leave, which closes the dialog and calls back only for a join.
 */
#include "ui/room/EnterRoomConfirmDialog.h"

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/Image.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/room/StoryTexts.h"

namespace vyx {
namespace {

// The card has the slots "player0" to "player3"; members beyond the fourth are not shown.
constexpr int SLOTS = 4;

}  // namespace

Ref<EnterRoomConfirmDialog> EnterRoomConfirmDialog::show(const Ref<MatchingRoomInfo>& info, JoinCallback callback) {
  auto dialog = make<EnterRoomConfirmDialog>(info, std::move(callback));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE);
  return dialog;
}

EnterRoomConfirmDialog::EnterRoomConfirmDialog(Ref<MatchingRoomInfo> info, JoinCallback callback)
    : LayoutDialog("_EnterRoomCheckDialog"), info_(std::move(info)), callback_(std::move(callback)) {}

// A story takes precedence over the zone's name. If there is no story and the zone is unknown, the
// area is empty and "%1" is simply removed from the text.
std::string EnterRoomConfirmDialog::areaText(const MatchingRoomInfo& info) {
  std::string area;
  if (info.storyId > 0) {
    area = GameSetting::getUIText("%story") + storyNumText(info.storyId, info.zoneId);
  } else if (const Ref<ZoneDef> zone = GameSetting::getZone(info.zoneId)) {
    area = zone->name;
  }
  return StringUtil::replaceFirst(GameSetting::getUIText("enterRoom.info.recruitingArea"), "%1", area);
}

void EnterRoomConfirmDialog::bindLayout(const BuiltLayout& layout) {
  dialogSprite_ = layout.get<Sprite>("dialogSprite");
  zoneCard_ = layout.get<Sprite>("party");
  storyCard_ = layout.get<Sprite>("partyStory");
  const std::string look = Engine::isIosPlatform() ? "ios" : "android";
  for (const char* name : {"btn0", "btn1"}) TweenAnimator::startItself(layout.get(name), look);
  layout.get("btn0")->addEventListener(Event::TRIGGERED, bind([this] { leave(true); }));
  layout.get("btn1")->addEventListener(Event::TRIGGERED, bind([this] { leave(false); }));
  layout.get<ColorTextField>("area")->setText(areaText(*info_));
  // Hidden until addedToContainer has seen all pictures through.
  displaySprite->setVisible(false);
}

// The base class's step is held back until the picture queue reports a ratio of 1. Every task in
// that queue must therefore report that it is done, even when its picture fails, or the dialog
// stays invisible.
void EnterRoomConfirmDialog::addedToContainer() {
  const bool story = info_->storyId > 0;
  zoneCard_->setVisible(!story);
  storyCard_->setVisible(story);
  const auto pictures = make<TaskQueue>();
  fillCard(story ? storyCard_ : zoneCard_, pictures);
  pictures->registerOnProgress(bind([this](double ratio) {
    if (ratio < 1) return;
    displaySprite->setVisible(true);
    LayoutDialog::addedToContainer();
  }));
  pictures->startTask();
}

void EnterRoomConfirmDialog::fillCard(const Ref<Sprite>& card, const Ref<TaskQueue>& pictures) {
  const auto mat = DisplayTreeUtil::get<Sprite>(*card, "mat");
  DisplayTreeUtil::get<ColorTextField>(*mat, "name")->setText(plainText(info_->leaderName));
  const auto style = DisplayTreeUtil::get<Image>(*mat, "playStyle");
  // A play style of 2 asks for "matching0@playstyle2". If no texture comes, the picture of the
  // layout stays.
  TextureCollector::loadTextureForTask(pictures, "matching0@playstyle" + std::to_string(info_->playStyle),
                                       bind([style](const Ref<Texture>& texture) {
                                         if (texture) style->setTexture(texture);
                                       }));
  // Puts the leader first and the others after in their given order: A, B, L with leader L becomes
  // L, A, B. The leader is taken once even if listed twice, and without a matching profile the
  // first other member moves up to slot 0.
  std::vector<Ref<UserProfileData>> members;
  for (const auto& profile : info_->memberProfiles) {
    if (profile && profile->encodedUid == info_->leaderEncodedUid) {
      members.push_back(profile);
      break;
    }
  }
  for (const auto& profile : info_->memberProfiles) {
    if (profile && profile->encodedUid != info_->leaderEncodedUid) members.push_back(profile);
  }
  for (int i = 0; i < SLOTS; ++i) {
    const auto slot = DisplayTreeUtil::get<Sprite>(*mat, "player" + std::to_string(i));
    const Ref<UserProfileData> profile = i < static_cast<int>(members.size()) ? members[i] : nullptr;
    slot->setVisible(static_cast<bool>(profile));
    if (!profile) continue;
    DisplayTreeUtil::get<ColorTextField>(*slot, "level")->setText(std::to_string(profile->deckLevel));
    const auto book = DisplayTreeUtil::get<Image>(*slot, "book");
    // The book picture stays hidden until its texture request has answered. If the book is
    // unknown, no task is queued and the slot shows the level alone.
    book->setVisible(false);
    const Ref<BookDef> def = GameSetting::getBook(profile->leaderBookId);
    if (!def) continue;
    // done is called whether or not a texture came, since the queue waits for it. The closures
    // hold only the picture, the book and done, not the dialog.
    pictures->addTask(bind([book, def, done = pictures->doneCallback()] {
      BookImageCreator::createIconTexture(def, bindStatic([book, done](const Ref<Texture>& texture) {
                                            if (texture) book->setTexture(texture);
                                            book->setVisible(true);
                                            done();
                                          }));
    }));
  }
  // Only the story card is asked for the title and number fields below.
  if (info_->storyId <= 0) return;
  const Ref<ZoneDef> zone = GameSetting::getZone(info_->zoneId);
  DisplayTreeUtil::get<ColorTextField>(*mat, "storyTitle")->setText(zone ? storyTitleText(zone->name) : "");
  DisplayTreeUtil::get<ColorTextField>(*mat, "storyNum")->setText(storyNumText(info_->storyId, info_->zoneId));
}

void EnterRoomConfirmDialog::leave(bool join) {
  // The exchange sets the flag and reads its old value in one step, so a second tap during the
  // hide tween does nothing.
  if (std::exchange(leaving_, true)) return;
  TweenAnimator::startItself(dialogSprite_, "hide", false, bind([this, join] {
                               // Callback and room id are copied before close, which may release
                               // the dialog and its members. Joining room 123 passes {0, -123}; a
                               // cancel just closes.
                               const auto callback = callback_;
                               const std::int32_t roomId = info_->roomId;
                               close();
                               if (join && callback) callback({0, -roomId});
                             }));
}

}  // namespace vyx
