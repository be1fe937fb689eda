/*
 * Draws one row of a room list and reports its taps. `update` shows either the empty image or a
 * room: the leader's name, the play style and the members, leader first, one to an icon. Pictures
 * arrive by callback while rows are reused for other rooms, so the callbacks check that their
 * picture is still wanted. A tap hands out only the row's index; the owner of the list decides,
 * and answers with `select` or `unselect`.
 */
#include "scene/matching/RecommendListItem.h"

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "layout/BookImageCreator.h"
#include "layout/TextureCollector.h"
#include "layout/tween/TweenAnimator.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {

RecommendMemberIcon::RecommendMemberIcon(Ref<Sprite> displaySprite)
    : displaySprite_(std::move(displaySprite)),
      bookImage_(DisplayTreeUtil::get<Image>(*displaySprite_, "book")),
      levelText_(DisplayTreeUtil::get<ColorTextField>(*displaySprite_, "level")) {}

void RecommendMemberIcon::setup(const Ref<UserProfileData>& profile) {
  displaySprite_->setVisible(static_cast<bool>(profile));
  if (!profile) return;
  levelText_->setText(std::to_string(profile->deckLevel));
  // The same book needs no new request: its picture is already there, or a request under way will
  // still match `bookId_` and show it.
  if (profile->leaderBookId == bookId_) return;
  bookId_ = profile->leaderBookId;
  // Stays hidden if the book is unknown or no texture comes; the level shows all the same.
  bookImage_->setVisible(false);
  const Ref<BookDef> book = GameSetting::getBook(bookId_);
  if (!book) return;
  const std::int32_t wanted = bookId_;
  BookImageCreator::createIconTexture(book, bind([this, wanted](const Ref<Texture>& texture) {
                                        // A later room may have asked for another book meanwhile.
                                        if (!texture || wanted != bookId_) return;
                                        bookImage_->setTexture(texture);
                                        bookImage_->setVisible(true);
                                      }));
}

RecommendListItem::RecommendListItem(int index, Ref<Sprite> sprite, SelectCallback callback)
    : displaySprite(std::move(sprite)),
      selectButton(DisplayTreeUtil::get<ContainerButton>(*displaySprite, "mat")),
      index_(index),
      callback_(std::move(callback)),
      emptyImage_(DisplayTreeUtil::get(*displaySprite, "empty")),
      leaderNameText_(DisplayTreeUtil::find<ColorTextField>(*selectButton, "name")),
      playStyleImage_(DisplayTreeUtil::get<Image>(*selectButton, "playStyle")) {
  for (int i = 0; i < MEMBERS; ++i) {
    // The layout must hold "player0" to "player3".
    memberIconList_[static_cast<std::size_t>(i)] =
        make<RecommendMemberIcon>(DisplayTreeUtil::get<Sprite>(*selectButton, "player" + std::to_string(i)));
  }
  selectButton->addEventListener(Event::TRIGGERED, bind([this] {
                                   // An empty row has no room to choose, so its taps are dropped.
                                   if (matchingRoomInfo_) callback_(index_);
                                 }));
}

std::vector<Ref<UserProfileData>> RecommendListItem::membersLeaderFirst(const MatchingRoomInfo& info) {
  std::vector<Ref<UserProfileData>> members;
  const auto& profiles = info.memberProfiles;
  // The leader is remembered by position. With uids 7, none, 9, 5 and leader 9 the result is 9, 7,
  // 5; if the leader is not among the profiles, this stays -1 and those present keep their order.
  int leader = -1;
  for (int i = 0; i < profiles.size(); ++i) {
    if (profiles[i] && profiles[i]->encodedUid == info.leaderEncodedUid) {
      leader = i;
      members.push_back(profiles[i]);
      break;
    }
  }
  for (int i = 0; i < profiles.size(); ++i) {
    if (profiles[i] && i != leader) members.push_back(profiles[i]);
  }
  return members;
}

void RecommendListItem::update(const Ref<MatchingRoomInfo>& info) {
  matchingRoomInfo_ = info;
  selectButton->setVisible(static_cast<bool>(info));
  emptyImage_->setVisible(!info);
  if (!info) return;
  if (leaderNameText_) leaderNameText_->setText(plainText(info->leaderName));
  const std::int32_t style = info->playStyle;
  TextureCollector::loadTexture("matching0@playstyle" + std::to_string(style),
                                bind([this, style](const Ref<Texture>& texture) {
                                  // The row may have been emptied or given a room of another style
                                  // since the request, and a late picture must not replace the
                                  // right one.
                                  if (texture && matchingRoomInfo_ && matchingRoomInfo_->playStyle == style)
                                    playStyleImage_->setTexture(texture);
                                }));
  const auto members = membersLeaderFirst(*info);
  for (std::size_t i = 0; i < memberIconList_.size(); ++i) {
    // With two members, the third and fourth icons get null and hide; members beyond the last icon
    // are not shown.
    memberIconList_[i]->setup(i < members.size() ? members[i] : nullptr);
  }
}

void RecommendListItem::select() {
  // A selected row takes no further taps until `unselect`.
  selectButton->setTouchable(false);
  TweenAnimator::startItself(selectButton, "select");
}

void RecommendListItem::unselect() {
  selectButton->setTouchable(true);
  TweenAnimator::startItself(selectButton, "unselect");
}

void RecommendListItem::onDispose() {
  selectButton->removeEventListeners(Event::TRIGGERED);
  for (auto& icon : memberIconList_) icon->dispose();
}

}  // namespace vyx
