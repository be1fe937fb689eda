/*
 * Looks up an icon's shapes by name; the lock lets just one thread load the set while the others
 * wait.
 */
#include "tools/content/Icons.h"

#include <fmt/core.h>

#include "base/Error.h"

namespace vyx::content {

std::string Icons::body(std::string_view name) const {
  const std::scoped_lock lock(mutex_);
  if (icons_.isNull()) icons_ = Json::parse(read(file_))["icons"];
  const Json* icon = icons_.find(name);
  if (!icon) throw Error(fmt::format("unknown icon \"{}\"", name));
  return (*icon)["body"].text();
}

}  // namespace vyx::content
