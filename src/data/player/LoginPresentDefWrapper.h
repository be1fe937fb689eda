#pragma once

#include <string>

#include "protocol/records/HubRecords.h"

namespace vyx {

/// Reads a login-bonus calendar, which may be null.
class LoginPresentDefWrapper {
public:
  explicit LoginPresentDefWrapper(Ref<LoginPresentDef> def = {}) : def_(std::move(def)) {}
  static LoginPresentDefWrapper getLoginPresentData(const Ref<LoginPresentDef>& def) {
    return LoginPresentDefWrapper(def);
  }

  std::string getMessage() const { return def_ ? def_->message : std::string(); }
  int getLoginPresentDataLength() const { return def_ ? def_->loginpresent.size() : 0; }

  /// The null list for a day outside the calendar, an empty one for a day without rewards.
  RecordList<ItemParam> getLoginPresentsForIndex(int day) const {
    if (!def_ || !def_->loginpresent.hasIndex(day)) return nullptr;
    return def_->loginpresent[day]->presents.vector();
  }

private:
  Ref<LoginPresentDef> def_;
};

}  // namespace vyx
