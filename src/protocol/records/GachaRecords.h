#pragma once

#include "protocol/Value.h"
#include "protocol/records/ItemRecords.h"

namespace vyx {

/// One price option of a gacha.
struct ShopGachaPriceDef : RecordOf<TypeTags::ID_ShopGachaPriceDef> {
  RecordList<PayItemParam> items;  ///< by pay index

  void visitFields(FieldVisitor& v) override;
};

/// One gacha.
struct ShopGachaDef : RecordOf<TypeTags::ID_ShopGachaDef> {
  std::int32_t category = 0;
  std::int32_t id = 0;
  std::int32_t sortIndex = 0;
  std::int32_t bannerId = 0;
  IntList motionBannerIds;
  std::string name;  ///< reserved
  std::string information;
  std::string balloon;                   ///< reserved
  std::string abbreviation;              ///< printed on its tickets
  RecordList<ShopGachaPriceDef> prices;  ///< by price index
  std::int32_t playLimit = 0;            ///< 0 for none; its sign does not count
  std::string startTime;                 ///< reserved
  std::string endTime;                   ///< reserved

  void visitFields(FieldVisitor& v) override;
};

/// The current offer of one gacha.
struct ShopGachaData : RecordOf<TypeTags::ID_ShopGachaData> {
  Ref<ShopGachaDef> def;
  double rarePercent = NO_NUMBER;      ///< reserved
  double bonusRate = NO_NUMBER;        ///< shown when above 1
  std::int32_t restEndTime = 0;        ///< seconds from the list's arrival; negative for no end
  std::int32_t restTicketEndTime = 0;  ///< the same, for paying with tickets
  std::int32_t restTime = 0;           ///< reserved
  std::string term;
  std::string ticketTerm;

  void visitFields(FieldVisitor& v) override;
};

/// The player's counters for one gacha.
struct UserGachaData : RecordOf<TypeTags::ID_UserGachaData> {
  static constexpr std::int32_t TICKET_MAX = 999999999;

  std::int32_t numTicket = 0;
  std::int32_t playCount = 0;
  WireList<IntList> payCounts;  ///< by price index, then by pay index

  void visitFields(FieldVisitor& v) override;
};

/// The outcome of a draw.
struct GachaResult : RecordOf<TypeTags::ID_GachaResult> {
  Ref<ItemParam> payItem;
  RecordList<ItemParam> items;
  ValueList param;  ///< for each item, what its grant takes
  std::int32_t payIndex = 0;

  void visitFields(FieldVisitor& v) override;
};

}  // namespace vyx
