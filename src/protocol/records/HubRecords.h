#pragma once

#include "protocol/MissionConstants.h"
#include "protocol/Value.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

/// One day of the login-bonus calendar.
struct LoginPresentItemDef : RecordOf<TypeTags::ID_LoginPresentItemDef> {
  std::int32_t id = 0;
  RecordList<ItemParam> presents;

  void visitFields(FieldVisitor& v) override;
};

/// The login-bonus calendar.
struct LoginPresentDef : RecordOf<TypeTags::ID_LoginPresentDef> {
  std::int32_t id = 0;
  std::string message;
  RecordList<LoginPresentItemDef> loginpresent;  ///< the days in order

  void visitFields(FieldVisitor& v) override;
};

/// Today's login bonus.
struct LoginPresentRewardData : RecordOf<TypeTags::ID_LoginPresentRewardData> {
  std::int32_t index = 0;  ///< the day of the calendar
  RecordList<ItemParam> items;
  ValueList param;        ///< for each item, what its grant takes
  bool sentMail = false;  ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// The mission codes as a record without fields.
struct MissionDef : RecordOf<TypeTags::ID_MissionDef>, MissionCodes {};

/// What a mission is.
struct MissionParam : RecordOf<TypeTags::ID_MissionParam>, MissionCodes {
  std::int32_t type = 0;
  std::int32_t category = 0;
  std::int32_t guide = 0;  ///< id of a `GuideDef`; negative for none
  std::int32_t goalValue = 0;
  std::int32_t finishSecs = 0;  ///< 0 or less: no end
  std::string targetDesc;       ///< the template of the progress text
  std::string title;
  std::string nextTitle;
  RecordList<ItemParam> rewards;

  void visitFields(FieldVisitor& v) override;
};

/// One mission of the player.
struct MissionData : RecordOf<TypeTags::ID_MissionData> {
  std::int32_t key = 0;
  Ref<MissionParam> param;
  std::int32_t currentValue = 0;

  const std::string& title() const { return param->title; }
  std::int32_t guide() const { return param->guide; }
  std::int32_t type() const { return param->type; }
  std::int32_t goal() const { return param->goalValue; }
  const std::string& targetDesc() const { return param->targetDesc; }
  const std::string& nextTitle() const { return param->nextTitle; }
  std::int32_t category() const { return param->category; }
  std::int32_t finishSecs() const { return param->finishSecs; }
  const RecordList<ItemParam>& rewards() const { return param->rewards; }

  void visitFields(FieldVisitor& v) override;
};

/// One event banner of the home screen.
struct EventBannerSettingDef : RecordOf<TypeTags::ID_EventBannerSettingDef> {
  static constexpr std::int32_t BROWSER_SYSTEM = 1;

  std::int32_t id = 0;
  std::string bannerID;  ///< the name of its picture
  bool visible = false;
  std::int32_t startTimeSecs = 0;  ///< -1: from the start
  std::int32_t limitTimeSecs = 0;
  std::string endTimeStr;        ///< a daily end as "HHMM"; may be empty
  std::int32_t browserType = 0;  ///< any but BROWSER_SYSTEM opens the web view
  std::string webURL;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
