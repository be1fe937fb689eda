/*
 * Keeps the player's follows, followers and friends in separate lists, and the board cells in step
 * with the friends. A profile enters through moveTo, which takes the player out of the other two
 * lists; a single removal goes through removeFrom, which also updates the follower count or drops
 * the friend's cell. Counts from the server are compared with the known ones, and a difference
 * raises a flag that needsUpdateFollowerList reads and clears.
 */
#include "data/player/FriendPart.h"

#include "base/Clock.h"
#include "data/master/GameSetting.h"

namespace vyx {
namespace {

template <class T>
void addOrReplace(RecordList<T>& list, const Ref<T>& entry) {
  const int index = FriendPart::indexOf(list, entry->encodedUid);
  if (index < 0) return list.push_back(entry);
  // Replaces in place, so a known player keeps the same position in the list.
  list[index] = entry;
}

template <class T>
void removePlayer(RecordList<T>& list, std::int32_t encodedUid) {
  const int index = FriendPart::indexOf(list, encodedUid);
  if (index >= 0) list.removeAt(index);
}

template <class T>
void keepOnly(RecordList<T>& list, const FriendPart::Profiles& players) {
  // A null list stays null and does not turn into an empty one.
  if (list.isNull()) return;
  std::erase_if(list.edit(), [&](const Ref<T>& entry) { return FriendPart::indexOf(players, entry->encodedUid) < 0; });
}

}  // namespace

void FriendPart::init() {
  followerList_ = nullptr;
  // Through the setter, so that a previous count other than 0 also makes the follower list due.
  setNumFollowers(0);
  followList_ = Profiles::makeEmpty();
}

void FriendPart::setupList(const Profiles& profiles) {
  // A copy, since the caller may pass one of the lists that change here.
  for (const Ref<UserProfileData>& profile : Profiles(profiles)) {
    // An answer may hold an empty place, or one of another kind, among its players.
    if (!profile) continue;
    switch (profile->followState) {
      case UserProfileData::FOLLOWSTATE_FOLLOW: moveTo(followList_, profile); break;
      case UserProfileData::FOLLOWSTATE_FOLLOWER: moveTo(followerList_, profile); break;
      case UserProfileData::FOLLOWSTATE_FOLLOW_MUTUAL: moveTo(friendList_, profile); break;
      // Any other state leaves the player in whatever list already holds them.
      default: break;
    }
  }
}

void FriendPart::setFollowerList(const Profiles& profiles) {
  // Null only forgets the followers; their count, the friends and the cells stay.
  if (profiles.isNull()) {
    followerList_ = nullptr;
    return;
  }
  // Sorting in comes first, then whoever is missing from `profiles` is dropped. The follow list is
  // not filtered, since those players need not follow back.
  setupList(profiles);
  keepOnly(followerList_, profiles);
  keepOnly(friendList_, profiles);
  // keepOnly bypasses removeFrom, so the count, and below it the cells of dropped friends, are
  // brought up to date here.
  if (!followerList_.isNull()) followerNum_ = followerList_.size();
  keepOnly(boardData_, friendList_);
}

bool FriendPart::needsUpdateFollowerList() {
  const std::int64_t now = Clock::millis();
  const bool expired = now - lastUpdateFollowerTime_ > GameSetting::rule()->reloadFollowerTime;
  // Three things make a load due: a count that differed, no count yet, or more milliseconds gone
  // by than the rule allows.
  if (!needsUpdateFollower_ && followerNum_ != -1 && !expired) return false;
  lastUpdateFollowerTime_ = now;
  needsUpdateFollower_ = false;
  return true;
}

Ref<UserProfileData> FriendPart::getProfile(std::int32_t encodedUid) const {
  for (const Profiles* list : {&friendList_, &followList_, &followerList_}) {
    if (Ref<UserProfileData> profile = getList(*list, encodedUid)) return profile;
  }
  return nullptr;
}

FriendPart::Profiles FriendPart::getNewFriendList() const {
  auto unplaced = Profiles::makeEmpty();
  for (const Ref<UserProfileData>& profile : friendList_) {
    const Ref<BoardData> cell = getFriendData(profile->encodedUid);
    // A friend counts as unplaced without a cell, and also with a cell whose index is 0 or less.
    if (!cell || cell->boardIndex <= 0) unplaced.push_back(profile);
  }
  return unplaced;
}

void FriendPart::setNumFollowers(std::int32_t count) {
  if (std::exchange(followerNum_, count) != count) needsUpdateFollower_ = true;
}

void FriendPart::setNumFriends(std::int32_t count) {
  // Nothing is stored, because the number of friends is always the length of the list.
  if (count != getFriendNum()) needsUpdateFollower_ = true;
}

void FriendPart::addFollow(const Ref<UserProfileData>& profile) {
  moveTo(followList_, profile);
}

void FriendPart::addFriend(const Ref<UserProfileData>& profile) {
  moveTo(friendList_, profile);
}

void FriendPart::removeFollow(const Ref<UserProfileData>& profile) {
  removeFrom(followList_, profile->encodedUid);
}

void FriendPart::removeFollower(const Ref<UserProfileData>& profile) {
  removeFrom(followerList_, profile->encodedUid);
}

void FriendPart::removeFriend(const Ref<UserProfileData>& profile) {
  removeFrom(friendList_, profile->encodedUid);
}

void FriendPart::setBoardData(const RecordList<BoardData>& cells) {
  for (const Ref<BoardData>& cell : cells) addFriendData(cell);
  // Cells of players not yet in the friend list are lost here, so the friends must be set up
  // before the cells.
  keepOnly(boardData_, friendList_);
}

void FriendPart::addFriendData(const Ref<BoardData>& cell) {
  if (!cell) return;
  // Writes into the caller's own cell: the slot already known here wins over the one that came
  // with it.
  if (const Ref<BoardData> known = getFriendData(cell->encodedUid)) cell->boardIndex = known->boardIndex;
  addOrReplace(boardData_, cell);
  needsSaveBoardData = true;
}

void FriendPart::removeFriendData(std::int32_t encodedUid) {
  removePlayer(boardData_, encodedUid);
  needsSaveBoardData = true;
}

std::int32_t FriendPart::calcFriendBoardLevel() const {
  const RuleDef& rule = *GameSetting::rule();
  // Summed in 64 bits so that a large rule value cannot overflow.
  const std::int64_t wanted = std::int64_t{getFriendNum()} + rule.friendBoardLvupSpace;
  for (int level = 0; level < rule.friendsBoardElementNumMap.size(); ++level) {
    const int side = rule.friendsBoardElementNumMap[level];
    // One cell is the player's own.
    if (side * side - 1 > wanted) return level;
  }
  return 0;
}

void FriendPart::moveTo(Profiles& list, const Ref<UserProfileData>& profile) {
  // `profile` may be the very element that is about to leave another list.
  const std::int32_t encodedUid = profile->encodedUid;
  addOrReplace(list, profile);
  for (Profiles* other : {&followList_, &followerList_, &friendList_}) {
    if (other != &list) removeFrom(*other, encodedUid);
  }
  if (&list == &followerList_) followerNum_ = list.size();
}

void FriendPart::removeFrom(Profiles& list, std::int32_t encodedUid) {
  removePlayer(list, encodedUid);
  // While the list is null, the count last received from the server stands.
  if (&list == &followerList_ && !list.isNull()) followerNum_ = list.size();
  // moveTo comes through here too, so a friend who becomes a mere follow or follower loses the
  // cell.
  if (&list == &friendList_) removeFriendData(encodedUid);
}

}  // namespace vyx
