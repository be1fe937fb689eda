#pragma once

#include <vector>

#include "engine/OwnerKey.h"

namespace vyx {

class VyxTouchProcessor;

/// Touch locks and loading keys, each held per owner. Every change of the displayed scenes drops them all.
class InputLocks {
public:
  static void lockTouchInput(const OwnerKey& key);
  static void unlockTouchInput(const OwnerKey& key);
  static void unlockTouchInputForce();
  static bool isTouchInputLocked();
  static const std::vector<OwnerKey>& touchLockKeys();

  /// Shows the overlay and locks touch input, both under the key.
  static void showLoading(const OwnerKey& key = 0);
  static void hideLoading(const OwnerKey& key = 0);
  /// Forgets every loading key but no touch lock. An overlay with tips stays unless `tips` is set.
  static void hideLoadingForce(bool tips = false);
  static bool isLoadingShown();

  // Without a key or a lock.
  static void showLoadingWithoutLock();
  static void showLoadingTips();
  static void hideLoadingTips();

  static VyxTouchProcessor& touchProcessor();
};

}  // namespace vyx
