#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Object.h"
#include "protocol/Value.h"
#include "protocol/records/GachaRecords.h"

namespace vyx {

/// What one press of a play button would spend, and the draws that it buys.
struct PayItemResult {
  ItemParam item;
  std::int32_t num = 0;
  std::int32_t payIndex = -1;
};

/// The icon of a pay kind; empty for a kind that has none.
std::string payIconOf(std::int32_t kind);

/// One offer of the shop as the page shows it: its place in the list, its periods, the pay item of each price option
/// for what the player holds now, and its play limit. The empty entry stands for none and gives every default.
class GachaData : public Object {
public:
  using List = std::vector<Ref<GachaData>>;

  static const Ref<GachaData>& EMPTY();

  /// The shop's order: zeros, then positive, then negative sort indexes, each by sort index and then id. Entries whose
  /// record lacks a definition are left out. No array gives no list.
  static List createGachaDataList(const Value& records);

  GachaData() = default;
  GachaData(Ref<ShopGachaData> record, std::uint32_t startTime) : record_(std::move(record)), startTime_(startTime) {}

  int index = -1;
  int length = 0;

  std::int32_t id() const;
  std::string information() const;
  std::int32_t bannerId() const;
  IntList motionBannerIds() const;
  double bonusRate() const;
  /// The chance of a book of the top rarities, in percent; none when the offer does not tell it.
  std::optional<double> rarePercent() const;
  std::string abbreviation() const;
  std::uint32_t captionOutlineColor() const;
  std::string term() const;
  std::string ticketTerm() const;
  int numPrice() const;
  std::int32_t numTicket() const;

  bool isInPeriod() const;
  bool isInTicketPeriod() const;
  std::optional<PayItemResult> getPayItemResult(int priceIndex) const;
  std::optional<PayItemResult> getLastPayItemResult(int priceIndex) const;
  bool isPlayable() const;
  bool existsTicketSetting() const;
  /// Empty when there is no bonus.
  std::string bonusRateText() const;

  /// The alternative at the price that its payments so far have reached.
  ItemParam currentCost(int priceIndex, int payIndex, const PayItemParam& pay) const;

  const Ref<ShopGachaData>& record() const { return record_; }

protected:
  void onDispose() override { record_ = nullptr; }

private:
  const ShopGachaDef* def() const { return record_ ? record_->def.get() : nullptr; }
  const ShopGachaPriceDef* price(int priceIndex) const;
  bool inPeriod(std::int32_t rest) const;

  Ref<ShopGachaData> record_;
  std::uint32_t startTime_ = 0;
};

}  // namespace vyx
