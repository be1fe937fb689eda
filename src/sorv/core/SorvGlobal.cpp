/*
 * Keeps the toolkit's run-wide state in one struct that each accessor fetches anew. The mode is
 * decided by the first question and then kept, so services must be installed before anything asks.
 */
#include "sorv/core/SorvGlobal.h"

#include "base/Logger.h"

namespace vyx {
namespace {

struct State {
  std::optional<bool> builderMode;
  StringMap<std::string> uitext;
  // Weak, so that the registry does not keep a queue alive by itself.
  Weak<TaskQueue> currentQueue;
};

}  // namespace

bool SorvGlobal::isBuilderMode() {
  auto& builderMode = runLong<State>().builderMode;
  if (!builderMode) {
    builderMode = !SorvServices::isInstalled();
    Logger::trace("[SorvGlobal] running with {} mode", *builderMode ? "layout editor" : "application");
  }
  return *builderMode;
}

const StringMap<std::string>& SorvGlobal::uitext() {
  return runLong<State>().uitext;
}

void SorvGlobal::setUitext(StringMap<std::string> table) {
  runLong<State>().uitext = std::move(table);
}

std::optional<std::string> SorvGlobal::getUIText(std::string_view keyword) {
  const auto found = uitext().find(keyword);
  if (found == uitext().end()) return std::nullopt;
  return found->second;
}

void SorvGlobal::setCurrentQueue(const Ref<TaskQueue>& queue) {
  runLong<State>().currentQueue = queue;
}

Ref<TaskQueue> SorvGlobal::getTaskQueue() {
  auto& current = runLong<State>().currentQueue;
  if (current && !current->isFinished()) return current.lock();
  // A finished or vanished queue is forgotten here, and later calls fall through to the immediate
  // one until another is set.
  current = nullptr;
  return TaskQueue::IMMEDIATE();
}

}  // namespace vyx
