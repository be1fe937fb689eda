/*
 * Converts between JSON text and values. Reading feeds the parser's notices to a builder that
 * keeps a stack of open containers; a container that closes is popped and added to the one below
 * it, or becomes the result. Writing walks the value recursively.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Error.h"
#include "base/Json.h"
#include "base/Number.h"

namespace vyx {
namespace {

// `write` and the destruction of a value recurse once per level, so this bounds their use of the
// stack. 200 levels pass, the 201st throws.
constexpr std::size_t MAX_DEPTH = 200;

/// Builds the value straight from the parser's notices.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
  Json result;

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  // Integers become doubles, so those beyond 2^53 may be rounded.
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(double value, const std::string&) override { return add(value); }
  bool string(std::string& value) override { return add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return open(); }
  bool start_array(std::size_t) override { return open(); }
  // `close` pops the level first, so that `add` sees the parent on top.
  bool end_object() override { return add(Json::object(close().members)); }
  bool end_array() override { return add(Json::array(close().items)); }

  bool key(std::string& name) override {
    // Entered with null as a placeholder, which the next `add` replaces. Duplicate keys are all
    // kept.
    open_.back().members.emplace_back(std::move(name), nullptr);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    // Throwing here means that `parse` need not check what `sax_parse` returns.
    throw Error(std::string("malformed JSON: ") + error.what());
  }

private:
  struct Level {
    Json::Array items;
    Json::Members members;
  };

  bool open() {
    if (open_.size() == MAX_DEPTH) throw Error("malformed JSON: nested too deeply");
    open_.emplace_back();
    return true;
  }

  Level close() {
    Level level = std::move(open_.back());
    open_.pop_back();
    return level;
  }

  bool add(Json value) {
    if (open_.empty()) {
      result = std::move(value);
    } else if (Level& level = open_.back(); level.members.empty()) {
      level.items.push_back(std::move(value));
    } else {
      level.members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Level> open_;
};

std::string quote(const std::string& text) {
  // Invalid UTF-8 is replaced by U+FFFD; the default handler would throw.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string scalarText(const Json& json) {
  if (json.isText()) return quote(json.text());
  if (json.isBool()) return json.boolean() ? "true" : "false";
  // JSON has no notation for infinity or NaN, so they are written as null.
  return json.isNumber() && std::isfinite(json.number()) ? numberText(json.number()) : "null";
}

void write(std::string& out, const Json& json, int indent, std::size_t depth) {
  if (!json.isArray() && !json.isObject()) {
    out += scalarText(json);
    return;
  }
  const auto breakLine = [&](std::size_t level) {
    if (indent >= 0) out.append("\n").append(level * indent, ' ');
  };
  // One of the two is always empty, so the sum is the size of the container at hand.
  const std::size_t count = json.items().size() + json.members().size();
  out += json.isArray() ? '[' : '{';
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    breakLine(depth + 1);
    if (json.isObject()) out.append(quote(json.members()[i].first)).append(indent >= 0 ? ": " : ":");
    write(out, json.isArray() ? json.items()[i] : json.members()[i].second, indent, depth + 1);
  }
  // An empty container stays on one line as [] or {}.
  if (count > 0) breakLine(depth);
  out += json.isArray() ? ']' : '}';
}

}  // namespace

Json Json::parse(std::string_view text) {
  Builder builder;
  nlohmann::json::sax_parse(text, &builder);
  return builder.result;
}

std::string Json::toString(int indent) const {
  std::string out;
  write(out, *this, indent, 0);
  return out;
}

}  // namespace vyx
