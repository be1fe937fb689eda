/*
 * Passes calls on to a native extension context and routes the status codes that come back to one
 * of two callbacks. The constructor creates the context and subscribes to its status, and disposal
 * ends the context before the base class cleans up.
 */
#include "extensions/VyxNativeExtension.h"

#include "platform/host/System.h"

namespace vyx {

VyxNativeExtension::VyxNativeExtension() : context_(ExtensionContext::create("vyxnative")) {
  if (!context_) throw Error("the device has no such extension");
  context_->onStatus().add(bind(&VyxNativeExtension::onStatus));
}

bool VyxNativeExtension::isAndroidOS() {
  return System::manufacturer().find("Android") != std::string_view::npos;
}

bool VyxNativeExtension::showNativeDialog(const std::string& title, const std::string& msg, const std::string& btn1,
                                          const std::optional<std::string>& btn2,
                                          const std::optional<std::string>& btn3) {
  // Absent buttons are left out rather than sent as blanks, so the array holds three to five
  // texts.
  Json::Array arguments{title, msg, btn1};
  if (btn2) arguments.emplace_back(*btn2);
  if (btn3) arguments.emplace_back(*btn3);
  return context_->call("showNativeDialog", arguments).boolOr(false);
}

void VyxNativeExtension::onStatus(const std::string& code, const std::string& level) {
  // The first three letters choose the callback; a code with neither prefix is dropped.
  if (code.starts_with("iad")) onBannerStatus_(code, level);
  if (code.starts_with("ndb")) onDialogStatus_(code, level);
}

void VyxNativeExtension::onDispose() {
  context_->dispose();
  EventDispatcher::onDispose();
}

}  // namespace vyx
