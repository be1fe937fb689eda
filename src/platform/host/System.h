#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"

namespace vyx {

/// What the device says of itself.
class System {
public:
  /// "ios", "android", "windows" or "other", which is the default. Sets the three texts below; throws for another name.
  static void setPlatform(std::string_view name);
  /// Begins with "IOS" on iOS and "AND" on Android.
  static std::string_view version();
  /// Begins with "Windows" on Windows.
  static std::string_view os();
  /// Contains "iOS" or "Android" on the phones.
  static std::string_view manufacturer();

  /// The user's preferred languages, such as "en-US"; never empty.
  static const std::vector<std::string>& languages();
  /// The two-letter code of the first of them; "xu" when it has none.
  static std::string language();
  /// An empty list goes back to the environment's.
  static void setLanguages(std::vector<std::string> languages);

  /// From now on every large block gets pages of its own, which go back to the system when it is freed. Else the C
  /// library raises that bound as blocks are freed and keeps their memory, so that freed pictures (and the textures of
  /// a software renderer) stay resident.
  static void returnLargeBlocks();
  /// Keeps up to `bytes` of freed memory for reuse rather than giving it back at once, and lets every thread allocate
  /// from one heap. Called before the first thread starts. A heap of a thread's own gives the free memory at its end
  /// back only once that much has gathered there, which `returnFreePages` cannot hasten: the threads that read
  /// pictures would keep theirs resident for the run, and more of it each hour, as their heaps spread.
  static void keepFreedMemory(std::size_t bytes);
  /// While `atOnce` holds, memory freed at the end of the heap goes back to the system beyond a small margin, and after
  /// that as much is kept again as `keepFreedMemory` asked. For stretches that draw nothing, such as a scene's set-up
  /// behind its cover: kept memory would only add to their peak what they free on the way, and a large block that
  /// finds room in it takes no pages of its own, so that its memory stays resident when it is freed in turn.
  static void returnFreedAtOnce(bool atOnce);
  /// Hands the free pages inside the heap back to the system: the screens of an hour leave holes between the blocks
  /// that stay, which the C library would otherwise keep resident.
  static void returnFreePages();

  // In bytes.
  /// What the program has allocated.
  static std::size_t heapInUse();
  /// What the allocator keeps for reuse.
  static std::size_t heapFree();
  /// All that the process has in main memory.
  static std::size_t privateMemory();

  /// Hands an http, https or mailto URL to the user's browser or mail client. False, with a warning, for any other URL
  /// and when the opener cannot be started. When the opener finds no program for it, `onFailure` runs later, on the
  /// frame loop, after one warning. What the opener says goes nowhere: a mail's text may hold a password.
  static bool openUrl(const std::string& url, Action onFailure = {});
  /// Takes the place of those programs; false says that none took the URL.
  static void setUrlOpener(Callback<bool(const std::string&)> opener);
};

}  // namespace vyx
