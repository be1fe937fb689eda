/*
 * Keeps a named set of attachments in two levels, first by slot index and then by key, so one key
 * can stand for different attachments in different slots.
 */
#pragma once

#include <string>
#include <unordered_map>

#include "base/StringMap.h"
#include "platform/skeleton/Attachments.h"

namespace vyx {

/// Attachments by slot index and key.
class Skin {
public:
  static constexpr std::string_view DEFAULT_NAME = "default";

  explicit Skin(std::string name) : name(std::move(name)) {}

  void setAttachment(int slot, const std::string& key, Ref<Attachment> attachment) {
    // A second attachment under the same slot and key replaces the first.
    slots_[slot][key] = std::move(attachment);
  }

  Attachment* findAttachment(int slot, std::string_view key) const {
    const auto keys = slots_.find(slot);
    if (keys == slots_.end()) return nullptr;
    const auto found = keys->second.find(key);
    return found != keys->second.end() ? found->second.get() : nullptr;
  }

  std::string name;

private:
  std::unordered_map<int, StringMap<Ref<Attachment>>> slots_;
};

}  // namespace vyx
