/*
 * Reports on the running program through the log: texture errors, answers to debug keys and an
 * average frame rate. For the average, a repeated juggler call adds up samples, ten a second,
 * between start and finish. Both ends do nothing without a stats display.
 */
#include "engine/Diagnostics.h"

#include "base/Logger.h"
#include "engine/InputLocks.h"
#include "engine/ScreenFit.h"
#include "engine/VyxTouchProcessor.h"
#include "platform/display/Display.h"
#include "platform/display/StatsDisplay.h"
#include "platform/display/animation/Juggler.h"
#include "platform/display/texture/TextureRegistry.h"
#include "sorv/core/DisplayTreeUtil.h"

namespace vyx {
namespace {

constexpr double FPS_SAMPLE_INTERVAL = 0.1;

struct FpsSamples {
  int total = 0;
  int count = 0;
  // Also tells that a measurement is running.
  Ref<DelayedCall> sampling;
};

void sampleFps() {
  if (!Display::statsDisplay()) return;
  // Whole frames are added, so 59.9 counts as 59.
  runLong<FpsSamples>().total += toInt32(Display::statsDisplay()->fps());
  ++runLong<FpsSamples>().count;
}

void onTextureError(const Error& error) {
  static bool limitReported = false;
  if (!dynamic_cast<const ResourceLimitError*>(&error)) return Logger::error("{}", error);
  // A resource limit is reported with the full texture dump once per process; the exchange answers
  // false only the first time. Other errors are logged each time.
  if (!std::exchange(limitReported, true))
    Logger::error("error : {}, \nDumpRegister:\n{}", error, TextureRegistry::dump());
}

void onDebugKey(char letter) {
  switch (letter) {
    case 't': return Logger::debug("{}", TextureRegistry::dump());
    case 'n': return Logger::debug("numChildren: {}", DisplayTreeUtil::countChildren(ScreenFit::getRoot()));
    case 'j': return Logger::debug("{}", Juggler::global().objects().size());
    case 'p':
      return Logger::debug("{}", InputLocks::touchProcessor().toggleShowTouchTarget()
                                     ? "<<< Tracing Touch started >>>"
                                     : ">>> Tracing Touch stopped <<<");
    default: return;
  }
}

}  // namespace

void Diagnostics::installDiagnostics() {
  TextureRegistry::setErrorHandler(bindStatic(&onTextureError));
  Input::onControlLetterUp().add(bindStatic(&onDebugKey));
}

void Diagnostics::startAggregateFps() {
  auto& samples = runLong<FpsSamples>();
  // A second start is ignored, as it would overwrite the only reference by which the first call
  // can be removed.
  if (!Display::statsDisplay() || samples.sampling) return;
  samples.sampling = Juggler::global().repeatCall(bindStatic(&sampleFps), FPS_SAMPLE_INTERVAL);
}

void Diagnostics::finishAggregateFps() {
  if (!Display::statsDisplay()) return;
  // Takes the totals and clears them in one step, so that the next start begins at zero.
  const FpsSamples samples = std::exchange(runLong<FpsSamples>(), {});
  Juggler::global().remove(samples.sampling);
  Logger::info("totalFPS : {}, totalCounter : {}, average fps : {}, memory : {}", samples.total, samples.count,
               samples.total / std::max<double>(samples.count, 1), Display::statsDisplay()->memory());
}

}  // namespace vyx
