/*
 * Carries a source to the output under its own path, either as its text unchanged or, for
 * .jsonnet, as the evaluated value under a .json name.
 */
#include "base/Error.h"
#include "tools/content/Kinds.h"

namespace vyx::content {

namespace {

constexpr std::string_view TWEEN_TEMPLATES = "package/assets/tween_template.json";

}  // namespace

void planCopy(const Source& source, Plan& plan) {
  if (source.path.ends_with(".svg")) throw Error("pictures belong in pictures/");
  const bool isEvaluated = source.path.ends_with(".jsonnet");
  const std::string file = isEvaluated ? Path(source.path).replace_extension(".json").string() : source.path;
  const std::string bytes = isEvaluated ? source.value.toString() : source.value.text();
  // Compares the output path, so a .json and a .jsonnet source both match.
  if (file == TWEEN_TEMPLATES) plan.tweenTemplates = Json::parse(bytes);
  plan.addFile(source, file, bytes);
}

}  // namespace vyx::content
