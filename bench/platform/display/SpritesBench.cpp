/*
 * Measures what a stage full of translucent, turned images costs to draw. Swarm shows the images
 * and paints a first frame while it is constructed, so the loops start on a display that has drawn
 * before. One benchmark moves all the images before each step, another steps with nothing moved,
 * and spritesFloor sends the same geometry straight to GL as a floor to compare the first with.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/display/Image.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Programs.h"
#include "support/base/AllocationCount.h"
#include "support/platform/display/DisplayTest.h"

namespace vyx {
namespace {

constexpr int SIDE = 32;

/// Translucent images of one texture, strewn over the stage.
class Swarm : public TestDisplay {
public:
  explicit Swarm(std::int64_t count) {
    Display::setPaintsFrames(true);
    for (std::int64_t i = 0; i < count; ++i) {
      images.push_back(show(make<Image>(texture)));
      images.back()->alignPivot();
    }
    move();
    step();
    glFinish();
  }

  void move() {
    ++frame_;
    int i = 0;
    for (const auto& image : images) {
      ++i;
      // The remainders keep x between 32 and 607 and y between 32 and 1103, at least SIDE from the
      // stage's edges. The first image in the first frame gets x = 32 + 38 % 576 = 70.
      image->setPosition(SIDE + (i * 37 + frame_) % (640 - 2 * SIDE), SIDE + (i * 101 + frame_) % (1136 - 2 * SIDE));
      image->setRotation(((i + frame_) % 600 - 300) * 0.01);
    }
  }

  Ref<Texture> texture = Texture::fromColor(SIDE, SIDE, 0xDC9F2E, 0.5);
  std::vector<Ref<Image>> images;

private:
  int frame_ = 0;
};

void sprites(benchmark::State& state) {
  Swarm swarm(state.range(0));
  std::size_t allocations = 0;
  for ([[maybe_unused]] auto frame : state) {
    const std::size_t before = allocationCount();
    swarm.move();
    swarm.step();
    allocations += allocationCount() - before;
    // Waits for the drawing to end, so that a frame is paid for in its own iteration. The
    // allocations are summed up before this wait.
    glFinish();
  }
  state.counters["drawCalls"] = Display::painter().drawCount();
  state.counters["allocations"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

/// The same triangles from buffers that are filled once.
void spritesFloor(benchmark::State& state) {
  const Swarm swarm(state.range(0));
  std::vector<float> corners;
  std::vector<VertexIndex> indices;
  for (const auto& image : swarm.images) {
    // The indices go in before the image's own corners, because the offset is the number of
    // vertices so far. A vertex takes four floats, so the second image starts at 16 / 4 = 4. At
    // 10000 images there are 40000 vertices, which 16-bit indices can still reach.
    for (const VertexIndex index : QUAD_INDICES)
      indices.push_back(static_cast<VertexIndex>(corners.size() / 4 + index));
    for (const Vertex& v : image->data().vertices) {
      const Vertex placed = Vertex::at(image->localToGlobal(v.position()));
      corners.insert(corners.end(), {placed.x, placed.y, v.u, v.v});
    }
  }
  // The display's frame has left its program, texture and blending in place.
  GLuint buffers[2];
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(corners) * GLsizeiptr{sizeof(float)}, corners.data(), GL_STATIC_DRAW);
  // The null pointer is an offset into the buffer bound above, so the binding has to come first.
  glVertexAttribPointer(Programs::CORNER, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
  // With the array off, the constant white set next holds for every vertex.
  glDisableVertexAttribArray(Programs::COLOR);
  glVertexAttrib4f(Programs::COLOR, 1, 1, 1, 1);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(VertexIndex)}, indices.data(),
               GL_STATIC_DRAW);
  for ([[maybe_unused]] auto frame : state) {
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, nullptr);
    glFinish();
  }
  glDeleteBuffers(2, buffers);
}

void unchangedFrame(benchmark::State& state) {
  Swarm swarm(state.range(0));
  for ([[maybe_unused]] auto frame : state) swarm.step();
}

// The rasteriser works on threads of its own, so the time that counts is the whole process's.
BENCHMARK(sprites)->Name("Sprites")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
BENCHMARK(spritesFloor)
    ->Name("SpritesFloor")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(unchangedFrame)->Name("UnchangedFrame")->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vyx
