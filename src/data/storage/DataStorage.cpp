/*
 * Holds the device id, the last host and the local settings in one `State` and moves them to and
 * from three separate stores. `init` comes first: it sets the locale and finds a device id or
 * requests one, and its callback runs once a valid id is held. `loadLocalData` comes after that,
 * since the settings carry a guard value computed from the id. A changed id is marked unsaved
 * until its store takes it, and saving the settings tries that write again. When the id was lost,
 * the settings get the new id's guard instead of being refused.
 */
#include "data/storage/DataStorage.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "base/Utf.h"
#include "data/master/GameSetting.h"
#include "data/storage/StorageError.h"
#include "extensions/PushNotificationManager.h"
#include "net/HttpConnector.h"
#include "platform/host/System.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/SharedObjectWrapper.h"

namespace vyx {
namespace {

constexpr const char* UIID_STORE = "vyx_uiid";
constexpr const char* UIID_FIELD = "uiid";
constexpr const char* LAST_UIID_FIELD = "lastUiid";
constexpr const char* HOST_STORE = "vyx_lasthost";
constexpr const char* HOST_FIELD = "lastConnectedServletHost";
constexpr const char* SETTINGS_STORE = "vyx_storage";
constexpr const char* SETTINGS_FIELD = "localData";
constexpr const char* SETTINGS_TYPE = "LocalData";

constexpr const char* CANNOT_BIND = "[DataStorage] can't bind SharedObject!! ";
constexpr int UIID_RETRIES = 4;
/// Another value would make every stored record unreadable.
constexpr std::uint32_t GUARD_MASK = 0x56797821;

/// Where the guard value lies in the stored settings.
constexpr std::size_t GUARD_OFFSET = 1;

struct State {
  std::string uiid;
  std::string lastConnectedServletHost;
  Ref<LocalData> localData;
  /// The device id that a takeover replaced, for the store.
  std::string lastUiid;
  /// The device id held has not reached its store: the next start would not find it.
  bool uiidUnsaved = false;
  /// The store of the device id was damaged with nothing to restore it from.
  bool uiidLost = false;
  /// The settings were stored under the lost id and are this device's all the same.
  bool adoptSettings = false;
};

State& state() {
  return runLong<State>();
}

/// Whether the store opened and was written.
template <class Change>
bool writeStore(const char* name, Change change) {
  SharedObjectWrapper store;
  if (!store.bind(name)) return false;
  change(store.data());
  return store.close();
}

// For "en" and "xu" the last part of the first preferred language is used instead, so "en-US"
// gives "us". A code that the game's rules do not list falls back to "ja".
std::string chooseLocale() {
  std::string code = System::language();
  if (code == "en" || code == "xu")
    code = StringUtil::toLower(StringUtil::split(System::languages().front(), "-").back());
  return GameSetting::rule()->localeCode.contains(code) ? code : "ja";
}

// A store that does not open is only logged here, while `init` throws for the id's store: the host
// may stay empty, the id may not.
void loadLastHost() {
  SharedObjectWrapper store;
  if (!store.bind(HOST_STORE)) return Logger::warn("{}{}", CANNOT_BIND, HOST_STORE);
  state().lastConnectedServletHost = store.data().getText(HOST_FIELD).value_or("");
}

/// False when the store does not open.
bool loadUiid() {
  // True means that the store opened, not that an id was found. Stored text that is no valid id is
  // ignored, which leaves the id empty and makes `init` request one.
  SharedObjectWrapper store;
  if (!store.bind(UIID_STORE)) return false;
  state().uiidLost = store.wasLost();
  const std::string stored = store.data().getText(UIID_FIELD).value_or("");
  if (DataStorage::isValidUiid(stored)) state().uiid = stored;
  return true;
}

/// The id is the account's password, so no log line shows it.
void setUiid(const std::string& uiid) {
  const std::string replaced = std::exchange(state().uiid, uiid);
  if (!replaced.empty()) state().lastUiid = replaced;
  // Set before the save, because `saveUiid` returns at once when nothing is marked unsaved.
  state().uiidUnsaved = true;
  DataStorage::saveUiid();
}

void generateAndSetUiid(Action callback, const Action& onFailure) {
  const auto onIssued = [callback = std::move(callback), onFailure](const std::string& uiid) {
    if (!DataStorage::isValidUiid(uiid)) return onFailure();
    setUiid(uiid);
    // Must precede the callback: a `loadLocalData` started from there needs to know that the
    // stored guard belongs to the lost id.
    state().adoptSettings = state().uiidLost;
    callback();
  };
  HttpConnector::main().generateUiid(bindStatic(onIssued), UIID_RETRIES, onFailure);
}

bool writeLocalData() {
  // The record is turned into bytes before the store is opened, so an exception on the way leaves
  // the stored settings as they were.
  ByteWriter bytes;
  try {
    state().localData->writeExternal(bytes);
  } catch (const std::exception& error) {
    Logger::warn("The local settings cannot be written: {}", error);
    return false;
  }
  return writeStore(SETTINGS_STORE,
                    [&](StoreRecord& record) { record.setObject(SETTINGS_FIELD, SETTINGS_TYPE, bytes.bytes()); });
}

/// Puts the current id's guard in place of the lost one's.
void adoptGuard(Bytes& stored) {
  // The guard fills bytes 1 to 4, after the version byte that `LocalData::writeExternal` puts
  // first, so at least 5 bytes are needed. A shorter record stays as it is.
  if (stored.size() < GUARD_OFFSET + sizeof(std::uint32_t)) return;
  ByteWriter guard;
  guard.writeI32(DataStorage::getHashId());
  std::ranges::copy(guard.bytes(), stored.begin() + GUARD_OFFSET);
}

}  // namespace

// A second call with an id already held only sets the locale and calls back, reading no store.
void DataStorage::init(Action callback, Action onFailure) {
  EngineCore::setLocale(chooseLocale());
  if (isValidUiid()) return callback();
  loadLastHost();
  // Throwing keeps a store that cannot be opened from passing for an empty one, which would put a
  // new id in place of the existing one.
  if (!loadUiid()) throw StorageError(std::string(CANNOT_BIND) + UIID_STORE);
  if (isValidUiid()) return callback();
  generateAndSetUiid(std::move(callback), onFailure);
}

void DataStorage::loadLocalData() {
  const auto record = make<LocalData>();
  SharedObjectWrapper store;
  if (!store.bind(SETTINGS_STORE)) {
    Logger::warn("DataStorage can't load {}", SETTINGS_STORE);
  } else if (std::optional<Bytes> stored = store.data().getObject(SETTINGS_FIELD, SETTINGS_TYPE)) {
    if (state().adoptSettings) adoptGuard(*stored);
    ByteReader reader(*stored);
    record->readExternal(reader);
  }
  // Assigned only after the read has succeeded: if it throws, the record held before stays in
  // place and `adoptSettings` stays set for the next load.
  state().localData = record;
  // A stored locale wins over the one `init` chose; without one, the record takes on the locale in
  // force.
  if (!record->getLocale().empty()) EngineCore::setLocale(record->getLocale());
  record->setLocale(EngineCore::getLocale());
  // Saves at once, so that the store gets the new id's guard. Otherwise the next start would find
  // the new id beside settings guarded by the lost one and refuse them.
  if (std::exchange(state().adoptSettings, false)) saveLocalData();
}

const Ref<LocalData>& DataStorage::getLocalData() {
  return state().localData;
}

// Needs a loaded record. The settings are written even if the id still cannot be, and the result
// speaks of the settings alone.
bool DataStorage::saveLocalData(const Callback<void(bool)>& callback) {
  // The settings are guarded by the device id held: stored without it, they would not be read again.
  if (state().uiidUnsaved) saveUiid();
  const bool written = writeLocalData();
  if (written) {
    Logger::debug("save completed {}", SETTINGS_STORE);
  } else {
    Logger::warn("save failed");
  }
  callback(written);
  return written;
}

void DataStorage::resetLocalData() {
  SharedObjectWrapper store;
  if (store.bind(SETTINGS_STORE)) store.erase();
}

bool DataStorage::isUiidSaved() {
  return !state().uiidUnsaved;
}

bool DataStorage::saveUiid() {
  if (!state().uiidUnsaved) return true;
  const bool written = writeStore(UIID_STORE, [](StoreRecord& record) {
    // Written only if this run replaced an id, so that an earlier entry is not overwritten with an
    // empty text.
    if (!state().lastUiid.empty()) record.setText(LAST_UIID_FIELD, state().lastUiid);
    record.setText(UIID_FIELD, state().uiid);
  });
  state().uiidUnsaved = !written;
  if (written) {
    Logger::info("[DataStorage] uiid saved");
  } else {
    Logger::warn("[DataStorage] uiid could not be written");
  }
  return written;
}

bool DataStorage::wasUiidLost() {
  // Stays false until a new id is in place.
  return state().uiidLost && isValidUiid();
}

const std::string& DataStorage::getUiid() {
  return state().uiid;
}

bool DataStorage::isValidUiid(std::string_view uiid) {
  // Length is counted in UTF-16 units, not bytes. A text made up only of zeros is no id.
  return utf::length16(uiid) == VyxServletConstants::UIID_LENGTH &&
         uiid.find_first_not_of('0') != std::string_view::npos;
}

void DataStorage::changeUiidByTakeover(const std::string& newUiid) {
  if (!isValidUiid(newUiid)) throw Error("the takeover gave no valid device id");
  // The id changes before the settings are saved, because the guard written with them is computed
  // from the id then held.
  setUiid(newUiid);
  getLocalData()->reset();
  saveLocalData();
  if (PushNotificationManager::isSupport()) PushNotificationManager::resetPushToken();
}

const std::string& DataStorage::getLastConnectedServletHost() {
  return state().lastConnectedServletHost;
}

void DataStorage::setLastConnectedServletHost(const std::string& host) {
  if (host == state().lastConnectedServletHost) return;
  state().lastConnectedServletHost = host;
  const std::optional<std::string> stored = host.empty() ? std::nullopt : std::optional(host);
  if (writeStore(HOST_STORE, [&](StoreRecord& record) { record.setText(HOST_FIELD, stored); })) {
    Logger::info("[DataStorage] lastConnectedServletHost saved: {}", stored);
  } else {
    Logger::warn("[DataStorage] lastConnectedServletHost could not be written");
  }
}

std::uint32_t DataStorage::getHashId() {
  return RSHash(getUiid()) ^ GUARD_MASK;
}

// Relies on unsigned arithmetic wrapping at 32 bits. For "AB", the first step gives 65 and the
// multiplier becomes 2634698159; the second gives 65 * 2634698159 + 66, which wraps to 3751655857.
// Stored guards depend on each step, so any change here makes existing settings unreadable.
std::uint32_t DataStorage::RSHash(std::string_view text) {
  constexpr std::uint32_t FACTOR = 378551;
  std::uint32_t multiplier = 63689;
  std::uint32_t hash = 0;
  for (const char16_t unit : utf::toUtf16(text)) {
    hash = hash * multiplier + unit;
    multiplier *= FACTOR;
  }
  return hash;
}

}  // namespace vyx
