#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vyx {

/// An XML element.
struct Xml {
  std::string name;
  std::string text;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<Xml> children;

  /// The root element. Throws on malformed or absurdly nested text.
  static Xml parse(std::string_view text);

  /// The first of that name, or null.
  const Xml* child(std::string_view childName) const;
  /// Empty when it is missing.
  std::string_view attribute(std::string_view key) const;
  double number(std::string_view key, double fallback = 0) const;
};

}  // namespace vyx
