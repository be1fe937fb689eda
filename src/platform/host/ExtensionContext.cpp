/*
 * Keeps extension factories by id in shared state, and gives each context its own table of named
 * functions. A factory makes the context, define fills the table and call looks functions up in
 * it, while statuses travel back through the frame loop.
 */
#include "platform/host/ExtensionContext.h"

#include "base/Error.h"
#include "platform/host/FrameLoop.h"

namespace vyx {
namespace {

struct State {
  StringMap<ExtensionContext::Factory> factories;
};

}  // namespace

void ExtensionContext::registerExtension(std::string_view id, Factory factory) {
  runLong<State>().factories[std::string(id)] = std::move(factory);
}

Ref<ExtensionContext> ExtensionContext::create(std::string_view id, const std::string& contextType) {
  const auto& factories = runLong<State>().factories;
  const auto found = factories.find(id);
  return found != factories.end() ? found->second(contextType) : nullptr;
}

Json ExtensionContext::call(std::string_view function, const Json::Array& arguments) {
  const auto found = functions_.find(function);
  if (found == functions_.end()) throw Error("the extension context has no function " + std::string(function));
  return found->second(arguments);
}

void ExtensionContext::define(std::string_view name, Function function) {
  functions_[std::string(name)] = std::move(function);
}

void ExtensionContext::sendStatus(std::string code, std::string level) {
  // The strings move into the posted callback, since the call returns before it runs. Listeners
  // are looked up on delivery, so one added in between hears it too.
  FrameLoop::post(bind(
      [this, code = std::move(code), level = std::move(level)] { FrameLoop::notify(statusListeners_, code, level); }));
}

void ExtensionContext::onDispose() {
  // With the table empty, a later call throws as for an unknown function.
  functions_.clear();
  statusListeners_.clear();
  Object::onDispose();
}

}  // namespace vyx
