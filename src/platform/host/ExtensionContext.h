#pragma once

#include "base/CallbackList.h"
#include "base/Json.h"
#include "base/StringMap.h"

namespace vyx {

/// An open line to a native extension, whose functions are called by name. An extension is a factory of contexts, on
/// which it defines its functions; one with state derives from this class.
class ExtensionContext : public Object {
public:
  using Function = Callback<Json(const Json::Array& arguments)>;
  using Factory = Callback<Ref<ExtensionContext>(const std::string& contextType)>;

  /// Replaces an extension of the same id; an empty factory removes it.
  static void registerExtension(std::string_view id, Factory factory);
  /// Null when the device has no such extension.
  static Ref<ExtensionContext> create(std::string_view id, const std::string& contextType = {});

  /// Throws when the extension has no such function, and once the context is disposed.
  Json call(std::string_view function, const Json::Array& arguments = {});
  /// Listeners get the code and the level.
  CallbackList<const std::string&, const std::string&>& onStatus() { return statusListeners_; }

  // The extension's side.
  void define(std::string_view name, Function function);
  /// Reaches the listeners from the frame loop.
  void sendStatus(std::string code, std::string level);

protected:
  void onDispose() override;

private:
  StringMap<Function> functions_;
  CallbackList<const std::string&, const std::string&> statusListeners_;
};

}  // namespace vyx
