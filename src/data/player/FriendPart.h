#pragma once

#include "protocol/records/PlayerRecords.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// The player's relations as last learned, and the cells of the friend board. A follow is a request that the player has
/// sent, a follower one received, a friend both. Each player stands in one list at most.
class FriendPart {
public:
  using Profiles = RecordList<UserProfileData>;

  std::int32_t friendBoardLevel = 0;
  /// The cells have changed since the board was last sent.
  bool needsSaveBoardData = false;

  /// The place of a player's profile or cell; -1 when there is none.
  template <class T>
  static int indexOf(const RecordList<T>& list, std::int32_t encodedUid) {
    for (int i = 0; i < list.size(); ++i) {
      if (list[i] && list[i]->encodedUid == encodedUid) return i;
    }
    return -1;
  }
  template <class T>
  static Ref<T> getList(const RecordList<T>& list, std::int32_t encodedUid) {
    return list.getOr(indexOf(list, encodedUid));
  }

  /// At a login: forgets follows and followers, and keeps the friends and the cells.
  void init();
  /// Sorts the profiles in by their follow states.
  void setupList(const Profiles& profiles);
  /// Takes all who follow the player, friends included: those who are not among them go, and their cells too.
  void setFollowerList(const Profiles& profiles);
  /// Whether the followers should be loaded again; a yes counts as doing so.
  bool needsUpdateFollowerList();

  Ref<UserProfileData> getProfile(std::int32_t encodedUid) const;
  const Profiles& getFriendList() const { return friendList_; }
  const Profiles& getFollowList() const { return followList_; }
  const Profiles& getFollowerList() const { return followerList_; }
  int getFriendNum() const { return friendList_.size(); }
  int getNumFollows() const { return followList_.size(); }
  /// -1 before the first count.
  std::int32_t getNumFollowers() const { return followerNum_; }
  bool isFriend(std::int32_t encodedUid) const { return indexOf(friendList_, encodedUid) >= 0; }
  /// The friends that are not placed on the board.
  Profiles getNewFriendList() const;

  // The server's counts: one that differs makes the follower list due.
  void setNumFollowers(std::int32_t count);
  void setNumFriends(std::int32_t count);

  void addFollow(const Ref<UserProfileData>& profile);
  void addFriend(const Ref<UserProfileData>& profile);
  void removeFollow(const Ref<UserProfileData>& profile);
  void removeFollower(const Ref<UserProfileData>& profile);
  /// The friend's cell goes too.
  void removeFriend(const Ref<UserProfileData>& profile);

  const RecordList<BoardData>& getBoardData() const { return boardData_; }
  /// Adds each cell, and drops the cells of those who are no friends.
  void setBoardData(const RecordList<BoardData>& cells);
  Ref<BoardData> getFriendData(std::int32_t encodedUid) const { return getList(boardData_, encodedUid); }
  /// A cell that replaces another takes over its slot. Null does nothing.
  void addFriendData(const Ref<BoardData>& cell);
  void removeFriendData(std::int32_t encodedUid);
  /// The first level whose board has room for the friends and some more; 0 when none has.
  std::int32_t calcFriendBoardLevel() const;

private:
  void moveTo(Profiles& list, const Ref<UserProfileData>& profile);
  void removeFrom(Profiles& list, std::int32_t encodedUid);

  Profiles friendList_;
  Profiles followList_;
  Profiles followerList_;
  std::int32_t followerNum_ = -1;
  bool needsUpdateFollower_ = true;
  std::int64_t lastUpdateFollowerTime_ = 0;
  RecordList<BoardData> boardData_;
};

}  // namespace vyx
