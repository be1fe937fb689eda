#pragma once

#include "protocol/records/PlayerRecords.h"

namespace vyx {

/// The player's tickets, draws and payments by gacha id. Even a question gives an unknown gacha its empty entry.
class GachaPart {
public:
  void init(const Ref<UserData>& record) { data_ = record; }
  void update(RecordMap<UserGachaData> map) { data_->gachaMap = std::move(map); }

  /// Throws for an amount that is not positive.
  void addTicket(std::int32_t id, std::int32_t amount);
  std::int32_t getTicketNum(std::int32_t id) { return entry(id).numTicket; }
  bool canAddTicket(std::int32_t id, std::int32_t amount);
  /// Throws for more than are held.
  void consumeTicket(std::int32_t id, std::int32_t amount);

  void increasePlayCount(std::int32_t id);
  std::int32_t getPlayCount(std::int32_t id) { return entry(id).playCount; }
  /// A negative index records nothing.
  void increasePayCount(std::int32_t id, std::int32_t priceIndex, std::int32_t payIndex);
  std::int32_t getPayCount(std::int32_t id, std::int32_t priceIndex, std::int32_t payIndex);

private:
  UserGachaData& entry(std::int32_t id);

  Ref<UserData> data_;
};

}  // namespace vyx
