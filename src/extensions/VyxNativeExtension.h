/*
 * Wraps a native extension context in typed methods. Requests go out by name through the context,
 * most of them straight from the inline methods here, while answers that come later arrive as
 * status codes in `onStatus`, which hands them to the banner or the dialog callback. A callback
 * therefore has to be set before the request whose outcome it should hear.
 */
#pragma once

#include <optional>
#include <string>

#include "base/EventDispatcher.h"
#include "platform/host/ExtensionContext.h"

namespace vyx {

/// The device extension "vyxnative": hardware id, native dialog and ad banner.
class VyxNativeExtension : public EventDispatcher {
public:
  /// The code is one of `VyxNativeEvent`'s.
  using StatusCallback = Callback<void(const std::string& code, const std::string& level)>;

  // The extension receives these as plain integers, 0 to 3 in this order, so
  // `IADPOSITION_LANDSCAPE_TOP` is sent as 2. Reordering them would change what is asked for.
  enum BannerPosition {
    IADPOSITION_PORTRAIT_TOP,
    IADPOSITION_PORTRAIT_BOTTOM,
    IADPOSITION_LANDSCAPE_TOP,
    IADPOSITION_LANDSCAPE_BOTTOM
  };

  /// Throws on a device without the extension.
  VyxNativeExtension();

  // Empty when the extension tells none.
  std::string getIdfv() { return std::string(context_->call("getUIID").textOr({})); }
  std::string getMacAddress() { return std::string(context_->call("getMacAddress").textOr({})); }
  static bool isNetworkAvailable() { return true; }
  static bool isAndroidOS();

  bool showNativeDialog(const std::string& title, const std::string& msg, const std::string& btn1,
                        const std::optional<std::string>& btn2 = {}, const std::optional<std::string>& btn3 = {});
  // There is one slot, so a new callback replaces the former one.
  void setupNDBCallback(StatusCallback callback) { onDialogStatus_ = std::move(callback); }

  void createAdBanner(BannerPosition position) { context_->call("createAdBanner", {static_cast<int>(position)}); }
  void showAdBanner() { context_->call("showAdBanner"); }
  void hideAdBanner() { context_->call("hideAdBanner"); }
  void removeAdBanner() { context_->call("removeAdBanner"); }
  void setupIADCallback(StatusCallback callback) { onBannerStatus_ = std::move(callback); }

protected:
  void onDispose() override;

private:
  void onStatus(const std::string& code, const std::string& level);

  // Never null once constructed, because the constructor throws otherwise; the methods rely on
  // that and do not check.
  Ref<ExtensionContext> context_;
  StatusCallback onBannerStatus_;
  StatusCallback onDialogStatus_;
};

}  // namespace vyx
