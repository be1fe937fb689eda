/*
 * Gathers frames and their time, and rewrites the text once half a second has come together.
 * Between updates the readings and the text stand still, so the panel itself asks for a redraw
 * only when it has new numbers.
 */
#include "platform/display/StatsDisplay.h"

#include <fmt/core.h>

#include "platform/display/Display.h"
#include "platform/display/Quad.h"
#include "platform/display/render/Painter.h"
#include "platform/display/texture/TextureRegistry.h"
#include "platform/host/System.h"

namespace vyx {
namespace {

constexpr double UPDATE_SECONDS = 0.5;
constexpr double MEBIBYTE = 1024 * 1024;
constexpr double WIDTH = 150;
constexpr double HEIGHT = 84;
constexpr double MARGIN = 6;
constexpr double TEXT_SIZE = 14;

}  // namespace

StatsDisplay::StatsDisplay()
    : text_(make<TextField>(WIDTH - MARGIN, HEIGHT, "",
                            make<TextFormat>("std", TEXT_SIZE, Vertex::WHITE, HAlign::Left))) {
  text_->setX(MARGIN);
  addChild(make<Quad>(WIDTH, HEIGHT, 0));
  addChild(text_);
}

void StatsDisplay::countFrame(double seconds) {
  ++frames_;
  seconds_ += seconds;
  if (seconds_ < UPDATE_SECONDS) return;
  // Both sums restart here: 30 frames in 0.5 s give 60. The check above keeps the divisor from
  // being zero.
  fps_ = std::exchange(frames_, 0) / std::exchange(seconds_, 0);
  memory_ = static_cast<double>(System::heapInUse()) / MEBIBYTE;
  // The draw count is whatever the painter reports at this moment, not an average over the
  // interval.
  text_->setText(fmt::format("{:.0f} frames/s\n{:.1f} MiB heap\n{:.1f} MiB textures\n{} draw calls", fps_, memory_,
                             static_cast<double>(TextureRegistry::bytes()) / MEBIBYTE, Display::painter().drawCount()));
  Display::setRequiresRedraw();
}

}  // namespace vyx
