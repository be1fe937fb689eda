// Any text either fails with an `Error` or gives a layout whose tweens can be played to their end.

#include "base/Bytes.h"
#include "base/Logger.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutCheck.h"
#include "layout/tween/TweenAnimator.h"
#include "platform/display/DisplayClasses.h"
#include "runtime/EngineCore.h"

namespace vyx {
namespace {

void play(std::string_view text) {
  const Json data = Json::parse(text);
  checkLayout(data);
  const auto root = LayoutBuilder::create(data);
  TweenAnimator::startItself(root);
  EngineCore::tweenJuggler().advanceTime(0.3);
  TweenAnimator::finishItself(root);
}

}  // namespace
}  // namespace vyx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vyx;
  Logger::setConsole(bindStatic([](Logger::Level, const std::string&) {}));
  registerDisplayClasses();
  try {
    play(asText({data, size}));
  } catch (const Error& error) {
    Logger::trace("refused: {}", error.what());
  }
  Object::collect();
  return 0;
}
