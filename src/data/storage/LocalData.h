#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/storage/LocalMailData.h"
#include "data/storage/LocalSentMailData.h"
#include "protocol/records/SkillRecords.h"

namespace vyx {

/// The settings that stay on the device. Change them, then call `DataStorage::saveLocalData`.
class LocalData : public RefCounted {
public:
  static constexpr std::int32_t FILTER_ALL = 15;

  std::string friendKey;
  std::int32_t bookSortConfig = 0;
  std::int32_t bookFilterBit = FILTER_ALL;
  /// By zone id.
  std::map<std::int32_t, std::int32_t> selectedCampaignIndices;
  bool musicOff = false;
  bool soundOff = false;
  bool voiceOff = false;
  bool highQuality = true;
  bool tutorialMode = true;
  bool pushEventOff = false;
  bool idlingAnimeOff = false;
  bool blurFilterOff = false;
  bool lineEffectOff = false;
  /// The one that the server last accepted.
  std::string pushToken;
  std::string playerName;
  std::int32_t gender = 0;

  // The two boards as they were when their screens last closed.
  RecordList<BoardData> friendData = RecordList<BoardData>::makeEmpty();
  std::int32_t friendBoardLevel = 0;
  RecordList<BoardData> guildBoardData = RecordList<BoardData>::makeEmpty();
  std::int32_t guildRank = 0;

  /// Only the sort, the filter, the campaigns, the mails and the attribution id return to their defaults.
  void reset(bool resetLocale = true);

  void setBookSortConfig(bool descending, std::int32_t category) {
    bookSortConfig = category | (descending ? 0 : SORT_ASCENDING);
  }
  bool isBookSortDescending() const { return (bookSortConfig & SORT_ASCENDING) == 0; }
  std::int32_t getBookSortCategory() const { return bookSortConfig & SORT_CATEGORY; }
  void setBookSortFilterBit(std::int32_t bits) { bookFilterBit = bits; }
  std::int32_t getBookSortFilterBit() const { return bookFilterBit; }

  void setPushToken(std::string token) { pushToken = std::move(token); }
  bool checkSamePushToken(std::string_view token) const { return token == pushToken; }
  std::int32_t getPushFlags() const { return pushEventOff ? 0 : 1; }
  const std::string& getLocale() const { return locale_; }
  void setLocale(std::string code) { locale_ = std::move(code); }
  /// The install-attribution id that the server last accepted.
  const std::string& getAppsFlyerUid() const { return appsFlyerUid_; }
  void setAppsFlyerUid(std::string uid) { appsFlyerUid_ = std::move(uid); }

  /// Throws for a text that is too long.
  void writeExternal(ByteWriter& output) const;
  /// Throws for a record that is damaged or was written under another device id.
  void readExternal(ByteReader& input);

private:
  static constexpr std::int32_t SORT_ASCENDING = INT32_MIN;
  static constexpr std::int32_t SORT_CATEGORY = 31;

  std::vector<LocalMailData> receivedMailList_;
  std::vector<LocalSentMailData> sentMailList_;
  std::string locale_;
  std::string appsFlyerUid_;
};

}  // namespace vyx
