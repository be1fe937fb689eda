/*
 * Measures what flattening a button with many children saves when a frame is drawn, and what the
 * flattening itself costs. Both benchmarks build the same busy button inside a display that
 * installs its own services. The board draws forty of them live or cached; the other renews the
 * cache of a single button.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/display/render/Painter.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/display/ContainerButton.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr int BUTTONS = 40;
constexpr int PARTS = 12;

/// Without services, buttons keep no pictures.
struct Application : TestDisplay {
  explicit Application(benchmark::State& state) {
    SorvServices::install(&services);
    if (SorvGlobal::isBuilderMode()) state.SkipWithError("an earlier benchmark chose builder mode");
  }
  // The installed pointer refers to a member, so it is withdrawn here, before that member is
  // destroyed.
  ~Application() override { SorvServices::install(nullptr); }

  SorvServices services;
};

/// Each part has a texture of its own, as a label does.
Ref<ContainerButton> busyButton() {
  auto button = make<ContainerButton>(Texture::fromColor(150, 100));
  for (int i = 0; i < PARTS; ++i) {
    const auto part = make<Image>(Texture::fromColor(20, 20, 0x3D3486));
    part->setX(i * 10);
    button->addChild(part);
  }
  return button;
}

/// A painted frame of a board of buttons: live (0) or flattened (1).
void ButtonBoardFrame(benchmark::State& state) {
  Application display(state);
  for (int i = 0; i < BUTTONS; ++i) {
    // Four buttons to a row: i = 7 gives column 3 of row 1, placed at (480, 110).
    const std::div_t cell = std::div(i, 4);
    display.show(busyButton(), Point(cell.rem * 160, cell.quot * 110))->enableDrawCache(state.range(0) != 0);
  }
  // One frame is drawn ahead of the loop, so that work done only for the first frame stays out of
  // the timing.
  Display::render();
  for ([[maybe_unused]] const auto& iteration : state) Display::render();
  state.counters["draws"] = Display::painter().drawCount();
}

void ButtonFlatten(benchmark::State& state) {
  Application display(state);
  const auto button = display.show(busyButton());
  for ([[maybe_unused]] const auto& iteration : state) {
    button->enableDrawCache();
    Object::collect();
  }
}

BENCHMARK(ButtonBoardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(ButtonFlatten)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyx
