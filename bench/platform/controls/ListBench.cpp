#include <benchmark/benchmark.h>

#include "support/base/AllocationCount.h"
#include "support/platform/controls/BoxRow.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

/// One frame of a thrown list. The pixels are not filled: they would cost the same for any length, and hide the rest.
void listScroll(benchmark::State& state) {
  TestDisplay display;
  const Ref<List> list = display.show(makeBoxList({640, 1000}, static_cast<int>(state.range(0)), {640, 80}));
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto frame : state) {
    if (!list->isScrolling()) {
      state.PauseTiming();
      list->setVerticalScrollPosition(list->maxVerticalScrollPosition() / 2);
      display.drag({300, 900}, {300, 400});
      state.ResumeTiming();
    }
    const std::size_t before = allocationCount();
    display.step();
    allocations += allocationCount() - before;
  }
  state.counters["renderers"] = static_cast<double>(list->renderers().size());
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

BENCHMARK(listScroll)->Name("ListScroll")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyx
