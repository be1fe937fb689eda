/*
 * Reads named tween data from one asset into a table and turns the variables written in it into
 * plain values. getTween finds the data and, when variables are given, passes it to
 * updateTweenData, which walks lists by recursion and rewrites each entry. An entry's time goes
 * through resolveTime, its groups through resolveGroup and resolve, and both ways first take the
 * written value apart with Form. The rewriting works on copied members, so the table keeps its
 * variables for the next call.
 */
#include "layout/tween/TweenTemplate.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/StringMap.h"
#include "layout/tween/TweenEntry.h"
#include "platform/display/assets/AssetManager.h"

namespace vyx {
namespace {

constexpr std::string_view HEX_PREFIX = "0x";
constexpr std::int64_t RGB_MASK = 0xFFFFFF;

struct State {
  StringMap<Json> templates;
};

/// Stays empty, and is tried again, until the assets have been loaded.
const StringMap<Json>& templates() {
  auto& table = runLong<State>().templates;
  if (table.empty()) {
    const Json file = AssetManager::global().getObject("tween_template");
    // When two items share a name, the later one replaces the earlier.
    for (const Json& item : file["template"].items()) table[std::string(item["name"].textOr({}))] = item["tweenData"];
  }
  return table;
}

bool isColor(const Json& value) {
  return value.textOr({}).starts_with(HEX_PREFIX);
}

/// A value as it is written, taken apart.
struct Form {
  // The colour test must come first: "0x..." is text too and would otherwise be taken for a
  // variable's name.
  explicit Form(const Json& written) : value(written) {
    if (isColor(written)) {
      // The mask keeps the low 24 bits, so "0x80FF8800" gives 0xFF8800. Digits that cannot be
      // parsed give 0.
      value = parseInteger(written.text().substr(HEX_PREFIX.size()), 16).value_or(0) & RGB_MASK;
    } else if (written.isText()) {
      variable = written.text();
      value = 0;
    } else if (const Json* inner = written.find("value"); inner && inner->isText()) {
      variable = inner->text();
      value = written["default_value"].isNull() ? 0 : written["default_value"];
    } else if (inner) {
      value = *inner;
    }
  }

  /// The literal, or the variable's default.
  Json value;
  std::optional<std::string_view> variable;
};

// The full name is tried before the minus is read as a sign, so a variable that is itself called
// "-x" wins. Otherwise "-x" with x = 40 gives -40, and a given value that yields no number counts
// as 0.
Json resolve(std::string_view key, const Json& written, const Json& variables, std::string_view tweenName) {
  const Form form(written);
  if (!form.variable) return form.value;
  if (const Json* given = variables.find(*form.variable)) return *given;
  const bool negated = form.variable->starts_with('-');
  const std::string_view name = form.variable->substr(negated ? 1 : 0);
  if (const Json* given = variables.find(name)) return -tweenNumber(*given).value_or(0);
  Logger::trace("TweenTemplate {}{}variable: {}={} not found{}. default value {} assumed !", tweenName,
                tweenName.empty() ? "" : " ", key, name, negated ? "-2" : "", form.value);
  return form.value;
}

Json resolveGroup(const Json& group, const Json& variables, std::string_view tweenName) {
  Json::Members members = group.members();
  for (auto& [key, value] : members) {
    // A transition is kept as written. As text it would be taken for a variable and, if not given,
    // become 0.
    if (key == "transition") continue;
    // A colour is written as "0x..." text or, as the content build writes it, as a number.
    if (key == "rgb" && (isColor(value) || value.isNumber())) key = "color";
    value = resolve(key, value, variables, tweenName);
  }
  return Json::object(std::move(members));
}

// Unlike resolve, this matches the exact name only: a leading minus is not a sign here, and a
// missing variable takes its default without a log line.
Json resolveTime(const Json& written, const Json& variables) {
  const Form form(written);
  const Json* given = form.variable ? variables.find(*form.variable) : nullptr;
  return given ? *given : form.value;
}

}  // namespace

Json TweenTemplate::getTween(std::string_view tweenName, const std::optional<Json>& variables) {
  const Json data = lookUp(templates(), tweenName);
  if (entriesOf(data).empty()) return {};
  return variables ? updateTweenData(data, *variables, tweenName) : data;
}

Json TweenTemplate::updateTweenData(const Json& data, const Json& variables, std::string_view tweenName) {
  if (data.isArray()) {
    Json::Array entries;
    // The recursion passes no template name, so log lines about entries of a list go without it.
    for (const Json& entry : data.items()) entries.push_back(updateTweenData(entry, variables));
    return Json::array(std::move(entries));
  }
  Json::Members members = data.members();
  for (auto& [key, value] : members) {
    if (key == "time") value = resolveTime(value, variables);
    if (std::ranges::find(TWEEN_GROUPS, key) != TWEEN_GROUPS.end()) value = resolveGroup(value, variables, tweenName);
  }
  const Json entry = Json::object(std::move(members));
  // This variable is not substituted anywhere; it is set on the entry itself, where
  // needsSynchronize reads it.
  const Json* noSync = variables.find("noSync");
  return noSync ? entry.with("noSync", *noSync) : entry;
}

bool TweenTemplate::needsSynchronize(const Json& entry) {
  return !entry["noSync"].boolOr(false) && isEndless(entry) && entry["properties"]["reverse"].boolOr(false);
}

// Only text that begins with "0x" counts; a colour written as a number does not.
bool TweenTemplate::hasHexColorDesc(const Json& entry) {
  return std::ranges::any_of(TWEEN_GROUPS, [&](std::string_view group) {
    return std::ranges::any_of(entry[group].members(), isColor, &Json::Member::second);
  });
}

}  // namespace vyx
