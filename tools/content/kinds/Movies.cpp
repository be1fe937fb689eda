/*
 * Renders movies frame by frame from layers of still pictures whose position, size, turn and
 * opacity may change over time. Each layer's picture is drawn once, then placed anew in each frame
 * by a matrix computed for that moment. The writer takes the frames in order and receives the
 * sound last.
 */
#include <cmath>
#include <numbers>

#include "base/Checked.h"
#include "base/Number.h"
#include "tools/content/Kinds.h"
#include "tools/content/Mp4Writer.h"

namespace vyx::content {

namespace {

/// A number, or keys of [time, number] with straight lines between them.
double valueAt(const Json& value, double time, double fallback) {
  if (!value.isArray()) return value.numberOr(fallback);
  const auto part = [&value](std::int64_t key, int index) {
    return at(at(value.items(), key).items(), index).number();
  };
  std::int64_t next = 0;
  while (hasIndex(value.items(), next) && part(next, 0) <= time) ++next;
  // Before the first key its value holds, and after the last key the last one. Otherwise the time
  // lies between two keys: with [0, 0] and [2, 10], time 0.5 gives share 0.25 and value 2.5. As
  // the next key is strictly later, the division is never by zero.
  if (next == 0 || !hasIndex(value.items(), next)) return part(std::max<std::int64_t>(next - 1, 0), 1);
  const double share = (time - part(next - 1, 0)) / (part(next, 0) - part(next - 1, 0));
  return std::lerp(part(next - 1, 1), part(next, 1), share);
}

/// A layer's x and y lead from the middle of the frame to the middle of its picture.
void drawLayer(Canvas& frame, const Canvas& picture, const Json& layer, double time) {
  const double scale = valueAt(layer["scale"], time, 1);
  // The picture's middle goes to the origin first, so that scaling and turning happen around it
  // and not around a corner.
  const Matrix matrix = Matrix::translation(-picture.width() / 2.0, -picture.height() / 2.0)
                            .then(Matrix::scaling(scale, scale))
                            .then(Matrix::rotation(valueAt(layer["rotate"], time, 0) * std::numbers::pi / 180))
                            .then(Matrix::translation(frame.width() / 2.0 + valueAt(layer["x"], time, 0),
                                                      frame.height() / 2.0 + valueAt(layer["y"], time, 0)));
  frame.draw(picture, matrix, valueAt(layer["alpha"], time, 1));
}

Bytes mp4Of(const Json& movie, const Icons& icons) {
  const int width = toInt32(movie["width"].number());
  const int height = toInt32(movie["height"].number());
  const int fps = toInt32(movie["fps"].number());
  const Json::Array& layers = movie["layers"].items();
  std::vector<Canvas> pictures;
  pictures.reserve(layers.size());
  for (const Json& layer : layers) pictures.push_back(Canvas::of(layer["picture"], 1, icons));

  Mp4Writer writer(width, height, fps);
  // Rounds to whole frames: 1.5 seconds at 25 fps is 37.5, hence 38 frames, the last drawn for
  // time 1.48.
  for (int number = 0; number < toInt32(std::round(movie["seconds"].number() * fps)); ++number) {
    Canvas frame(width, height);
    for (std::size_t i = 0; i < layers.size(); ++i) drawLayer(frame, pictures[i], layers[i], 1.0 * number / fps);
    writer.addFrame(frame);
  }
  return writer.finish(movie["sound"].isNull() ? Samples() : synthesize(movie["sound"]));
}

}  // namespace

void planMovies(const Source& source, Plan& plan) {
  for (const auto& [name, movie] : namedIn(source)) {
    plan.add(
        {source.path + ": " + name, {areaOf(movie) + resourcePath(name, ".mp4")}, movie, [&plan](const Json& recipe) {
           return std::vector<Bytes>{mp4Of(recipe, plan.icons())};
         }});
  }
}

}  // namespace vyx::content
