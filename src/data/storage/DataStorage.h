#pragma once

#include <string>
#include <string_view>

#include "base/Callback.h"
#include "data/storage/LocalData.h"

namespace vyx {

/// What belongs to the device and not to the account: the device id, the last host, the locale and the local settings.
class DataStorage {
public:
  DataStorage() = delete;

  /// Chooses the locale, reads the last host and the device id, and asks the server for an id when there is none.
  /// `onFailure` follows when the server gives no id; `init` may then be called again. Throws `StorageError` when the
  /// id's store does not open.
  static void init(Action callback, Action onFailure = {});
  /// Whether the stored id was damaged past repair, so that this device plays under a new one. The settings stay.
  static bool wasUiidLost();
  /// False while the id held, a new one from the server or a takeover, could not be written: it serves this run only,
  /// and each `saveUiid` and `saveLocalData` tries again.
  static bool isUiidSaved();
  /// Writes the id held when it is not yet stored. Whether it is stored now.
  static bool saveUiid();

  /// Throws for a stored record that is damaged or of another device id: reset it, and load again.
  static void loadLocalData();
  /// Null until it is loaded.
  static const Ref<LocalData>& getLocalData();
  /// Whether the record was written, which the callback is told too. A failure changes nothing, here or on disk.
  static bool saveLocalData(const Callback<void(bool written)>& callback = {});
  /// Deletes the stored record; the one in memory stays.
  static void resetLocalData();

  /// Empty until `init` has one.
  static const std::string& getUiid();
  static bool isValidUiid() { return isValidUiid(getUiid()); }
  static bool isValidUiid(std::string_view uiid);
  /// Also resets and saves the settings, and forgets the push token. Throws, changing nothing, for an invalid id.
  static void changeUiidByTakeover(const std::string& newUiid);

  /// The host that last accepted a login; empty stands for none.
  static const std::string& getLastConnectedServletHost();
  static void setLastConnectedServletHost(const std::string& host);

  /// Ties the stored settings to the device id. It tells records apart and protects nothing.
  static std::uint32_t getHashId();
  static std::uint32_t RSHash(std::string_view text);
};

}  // namespace vyx
