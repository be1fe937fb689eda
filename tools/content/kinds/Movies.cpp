#include "base/Number.h"
#include "tools/content/Kinds.h"
#include "tools/content/Mp4Writer.h"

namespace vyx::content {

namespace {

Bytes mp4Of(const Json& movie, const Icons& icons) {
  const int width = toInt32(movie["width"].number());
  const int height = toInt32(movie["height"].number());
  Mp4Writer writer(width, height, toInt32(movie["fps"].number()));
  for (const Json& shapes : movie["frames"].items())
    writer.addFrame(Canvas::of(Json::object({{"width", width}, {"height", height}, {"shapes", shapes}}), 1, icons));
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
