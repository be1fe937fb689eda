/*
 * Holds one layout against the plan. checkLayout gives a report with problems of its own and the
 * names that the layout uses, and problemsOf adds a problem for each name that the plan cannot
 * supply. The plan must be filled from the sources first, since a name added later still counts as
 * unknown here.
 */
#include "tools/content/LayoutChecks.h"

#include <fmt/core.h>

#include <algorithm>

#include "layout/LayoutCheck.h"

namespace vyx::content {

namespace {

bool makesResource(const Plan& plan, const std::string& path) {
  return plan.makes("package/" + path) || plan.makes("static/" + path);
}

bool hasTemplate(const Plan& plan, const std::string& name) {
  return std::ranges::any_of(plan.tweenTemplates["template"].items(),
                             [&](const Json& entry) { return entry["name"].textOr("") == name; });
}

}  // namespace

std::vector<std::string> problemsOf(const Json& layout, const Plan& plan) {
  LayoutReport report = checkLayout(layout);
  const auto require = [&](const std::set<std::string>& names, std::string_view kind, const auto& exists) {
    for (const std::string& name : names)
      if (!exists(name)) report.problems.push_back(fmt::format("unknown {} \"{}\"", kind, name));
  };
  require(report.textures, "texture", [&](const auto& name) { return plan.textures.contains(name); });
  require(report.templates, "template", [&](const auto& name) { return hasTemplate(plan, name); });
  require(report.textKeys, "text key", [&](const auto& key) { return plan.master["dict"]["uitext"].find(key); });
  require(report.particles, "particle",
          [&](const auto& name) { return makesResource(plan, "rsrc/particle/" + name + ".pex"); });
  require(report.subLayouts, "layout",
          [&](const auto& name) { return makesResource(plan, "rsrc/json/" + name + ".json"); });
  return report.problems;
}

}  // namespace vyx::content
