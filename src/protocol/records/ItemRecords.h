#pragma once

#include "protocol/Value.h"
#include "protocol/records/SkillRecords.h"
#include "protocol/records/ValueTables.h"

namespace vyx {

/// An amount of something that the player can own, receive or pay.
struct ItemParam : RecordOf<TypeTags::ID_ItemParam> {
  // Money and metal carry their amount in `id`.
  static constexpr std::int32_t KIND_BOOK = 0;
  static constexpr std::int32_t KIND_MONEY = 1;
  static constexpr std::int32_t KIND_BATTLE = 2;
  static constexpr std::int32_t KIND_STAMINA = 3;
  static constexpr std::int32_t KIND_MATERIAL = 4;
  static constexpr std::int32_t KIND_FREE_METAL = 5;
  static constexpr std::int32_t KIND_CHARGE_METAL = 6;
  static constexpr std::int32_t KIND_GACHA_TICKET = 7;
  static constexpr std::int32_t KIND_RANKPOINT = 8;
  static constexpr std::int32_t KIND_BOOST_TICKET = 9;
  static constexpr std::int32_t KIND_MISSION = 10;
  static constexpr std::int32_t KIND_TRIGGER = 11;
  static constexpr std::int32_t KIND_GACHA_CATEGORY_TICKET = 12;
  static constexpr std::int32_t KIND_JACKET = 13;
  static constexpr std::int32_t KIND_UNSEALER = 14;
  static constexpr std::int32_t KIND_NUM = 15;

  static constexpr std::int32_t BOOST_ID_REWARD = 0;
  static constexpr std::int32_t BOOST_ID_NUM = 1;

  // A trigger's slot in the inventory is its id minus OFFSET_TRIGGER_ID.
  static constexpr std::int32_t OFFSET_TRIGGER_ID = 1000;
  static constexpr std::int32_t NUM_TRIGGERS = 100;
  static constexpr std::int32_t MATERIAL_ITEM_NUM = 127;

  std::int32_t kind = 0;
  std::int32_t id = 0;
  std::int32_t num = 1;

  ItemParam() = default;
  explicit ItemParam(std::int32_t kind, std::int32_t id = 0, std::int32_t num = 1) : kind(kind), id(id), num(num) {}

  /// Whether a price of this kind has its amount in `num`, and not in `id`.
  bool hasNumber() const;

  void visitFields(FieldVisitor& v) override;
};

/// One way to pay for a price option of a gacha.
struct PayItemParam : RecordOf<TypeTags::ID_PayItemParam> {
  Ref<ItemParam> item;
  std::int32_t num = 0;               ///< the draws that one payment buys
  Ref<SequenceTable> itemValueTable;  ///< the amount by earlier payments; may be null

  /// What is due after so many earlier payments.
  Ref<ItemParam> itemToPay(std::int32_t payCount) const;

  void visitFields(FieldVisitor& v) override;
};

struct TriggerDef : RecordOf<TypeTags::ID_TriggerDef> {
  std::int32_t id = 0;
  std::int32_t rarity = 0;
  std::string name;
  std::string desc;

  void visitFields(FieldVisitor& v) override;
};

struct BattleItemDef : RecordOf<TypeTags::ID_BattleItemDef> {
  static constexpr std::int32_t TYPE_REVIVE = 0;
  static constexpr std::int32_t TYPE_ADD_STATUS_EFFECT = 1;
  static constexpr std::int32_t TYPE_HEAL = 2;
  static constexpr std::int32_t TYPE_REMOVE_DAMAGE_OVER_TIME = 3;
  static constexpr std::int32_t TYPE_REMOVE_PARALYSIS = 4;

  std::int32_t id = 0;
  std::int32_t type = 0;
  std::string name;
  std::string desc;
  std::int32_t rsrc = 0;  ///< the number of its icon
  Ref<ItemParam> price;   ///< of one use when none is owned; null: not for sale

  void visitFields(FieldVisitor& v) override;
};

struct MaterialDef : RecordOf<TypeTags::ID_MaterialDef> {
  std::int32_t id = 0;
  std::int32_t rarity = 0;
  std::string name;
  std::string desc;
  std::int32_t grade = 0;
  IntList dropZones;

  void visitFields(FieldVisitor& v) override;
};

struct MaterialAmountData : RecordOf<TypeTags::ID_MaterialAmountData> {
  std::int32_t materialId = 0;
  std::int32_t amount = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The exchange of materials for unlock points that a book offers now.
struct UnlockPointMaterialData : RecordOf<TypeTags::ID_UnlockPointMaterialData> {
  RecordList<MaterialAmountData> materials;
  std::int32_t rewardUnlockPoint = 0;  ///< 0: no exchange is offered

  void visitFields(FieldVisitor& v) override;
};

/// One unlock step of a book.
struct UnlockParam : RecordOf<TypeTags::ID_UnlockParam> {
  std::int32_t unlockPoint = 0;
  std::int32_t conditionUnlockedIndex = 0;  ///< the step that comes first; negative for none
  std::int32_t type = 0;                    ///< `BookDef::UNLOCKTYPE_...`
  std::int32_t conditionLevel = 0;
  IntList intParam;               ///< a level step raises the cap by the first
  std::int32_t price = 0;         ///< money
  Ref<AbilityParam> objectParam;  ///< what an ability step grants
  IntList voices;

  void visitFields(FieldVisitor& v) override;
};

struct JacketDef : RecordOf<TypeTags::ID_JacketDef> {
  std::int32_t id = 0;
  std::string name;
  std::int32_t requiredExp = 0;

  void visitFields(FieldVisitor& v) override;
};

struct UnsealerDef : RecordOf<TypeTags::ID_UnsealerDef> {
  std::int32_t id = 0;
  std::string name;
  std::int32_t usableNum = 0;

  void visitFields(FieldVisitor& v) override;
};

/// An owned jacket.
struct JacketData : RecordOf<TypeTags::ID_JacketData> {
  std::int32_t id = 0;
  std::int32_t uniqueKey = 0;
  std::int32_t unsealerKey = 0;  ///< 0 or less: none is attached
  std::int32_t accumulatedExp = 0;
  std::int32_t acquiredTimeSecs = 0;

  void visitFields(FieldVisitor& v) override;
};

/// An owned unsealer.
struct UnsealerData : RecordOf<TypeTags::ID_UnsealerData> {
  std::int32_t id = 0;
  std::int32_t uniqueKey = 0;
  std::int32_t jacketKey = 0;
  std::int32_t restUsableNum = 0;
  std::int32_t acquiredTimeSecs = 0;

  void visitFields(FieldVisitor& v) override;
};

/// The deck that the client saves.
struct DeckFormationResult : RecordOf<TypeTags::ID_DeckFormationResult> {
  std::int32_t currentDeckIndex = 0;
  IntList deck;                  ///< seven unique keys, the main deck's three first; -1 for an empty slot
  std::int32_t deckIconKey = 0;  ///< the first positive key of `deck`

  void visitFields(FieldVisitor& v) override;
};

/// A snapshot of the stamina. It has no class id, so the codec never carries it.
struct StaminaData {
  static constexpr std::int32_t STAMINA_MAX = 9999;

  std::int32_t currentValue = 0;
  std::int32_t maxChargeableValue = 0;
  std::int32_t nextChargeTimeRest = 0;

  void read(ByteReader& buffer);
  void write(ByteWriter& buffer) const;
};

}  // namespace vyx
