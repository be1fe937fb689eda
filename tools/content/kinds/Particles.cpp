#include <fmt/core.h>

#include "base/Number.h"
#include "tools/content/Kinds.h"
#include "tools/content/Svg.h"

namespace vyx::content {

namespace {

std::string attribute(std::string_view name, const Json& value) {
  return fmt::format(" {}=\"{}\"", name, value.isText() ? escapeXml(value.text()) : numberText(value.number()));
}

/// A setting that is an object becomes an element with those attributes; any other is an attribute of the root.
std::string emitterFile(const Json& emitter) {
  std::string attributes;
  std::string elements;
  for (const auto& [name, setting] : emitter.members()) {
    if (setting.isObject()) {
      elements += "  <" + name;
      for (const auto& [key, value] : setting.members()) elements += attribute(key, value);
      elements += "/>\n";
    } else if (name != "remote") {
      attributes += attribute(name, setting);
    }
  }
  return fmt::format("<emitter{}>\n{}</emitter>\n", attributes, elements);
}

}  // namespace

void planParticles(const Source& source, Plan& plan) {
  for (const auto& [name, emitter] : namedIn(source))
    plan.addFile(source, areaOf(emitter) + "rsrc/particle/" + name + ".pex", emitterFile(emitter));
}

}  // namespace vyx::content
