/*
 * Parses a text with pugixml and copies the tree into plain values, so that an Xml owns its data
 * after the document is gone. Lookups return pointers and views into that copy, valid only while
 * the element lives unchanged.
 */
#include "base/Xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/Error.h"
#include "base/Number.h"

namespace vyx {
namespace {

constexpr int MAX_DEPTH = 200;

Xml convert(const pugi::xml_node& node, int depth) {
  // Bounds the recursion, which takes stack for each level. The root is depth 0, so depth 200
  // still passes.
  if (depth > MAX_DEPTH) throw Error("malformed XML: nested too deeply");
  // `child_value` is the first text node only: of "a", an element and "c", `text` holds "a".
  Xml element{node.name(), node.child_value(), {}, {}};
  for (const auto& attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
  for (const auto& child : node.children()) {
    if (child.type() == pugi::node_element) element.children.push_back(convert(child, depth + 1));
  }
  return element;
}

}  // namespace

Xml Xml::parse(std::string_view text) {
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size());
  if (!result) throw Error(std::string("malformed XML: ") + result.description());
  return convert(document.document_element(), 0);
}

const Xml* Xml::child(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &Xml::name);
  return found == children.end() ? nullptr : &*found;
}

std::string_view Xml::attribute(std::string_view key) const {
  for (const auto& [attributeName, value] : attributes) {
    if (attributeName == key) return value;
  }
  return {};
}

double Xml::number(std::string_view key, double fallback) const {
  return parseNumber(attribute(key)).value_or(fallback);
}

}  // namespace vyx
