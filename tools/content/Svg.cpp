/*
 * Writes a picture's JSON as an SVG document and wraps an SVG file as such a picture. SvgWriter
 * descends through the shapes: element sorts the members of a node into attributes and content,
 * and attribute hands blurs, clips and gradients to define. These collect in definitions_ while
 * the body refers to them by number. Each document takes a new writer, since the definitions pile
 * up.
 */
#include "tools/content/Svg.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "base/Number.h"
#include "base/StringUtil.h"
#include "base/Xml.h"

namespace vyx::content {

namespace {

// In degrees. The y axis of SVG points down, so 90 runs from top to bottom.
constexpr double DOWNWARD = 90;

/// Writes shapes, and on the side the gradients, blurs and clips that they hold in place of attribute values.
class SvgWriter {
public:
  explicit SvgWriter(const Icons& icons) : icons_(icons) {}

  std::string document(const Json& picture) {
    // Writing the body fills definitions_, so it must be done before the defs are put in.
    const std::string body = shapes(picture["shapes"]);
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none">)"
                       "<defs>{}</defs>{}</svg>",
                       picture["width"].number(), picture["height"].number(), definitions_, body);
  }

private:
  // A text is taken as finished markup and is not escaped, which lets a whole SVG file stand as a
  // shape.
  std::string shapes(const Json& node) {
    if (node.isText()) return node.text();
    if (node.isObject()) return element(node);
    std::string text;
    for (const Json& item : node.items()) text += shapes(item);
    return text;
  }

  // Null members are left out as if absent. An icon's body loses its own fill so that it inherits
  // the one of this element.
  std::string element(const Json& node) {
    std::string attributes;
    std::string content;
    for (const auto& [key, value] : node.members()) {
      if (key == "tag" || value.isNull()) continue;
      if (key == "shapes")
        content += shapes(value);
      else if (key == "text")
        content += escapeXml(value.text());
      else if (key == "icon")
        content += StringUtil::removeAll(icons_.body(value.text()), R"( fill="currentColor")");
      else
        attributes += attribute(key, value);
    }
    return fmt::format("<{0}{1}>{2}</{0}>", node["tag"].text(), attributes, content);
  }

  // The keys come before the types: a clip may be an array of shapes, which would otherwise be
  // read as the stops of a gradient. The calls with another key end in the last line, as their
  // value is a text.
  std::string attribute(std::string_view key, const Json& value) {
    if (key == "blur") return attribute("filter", blur(value.number()));
    if (key == "clip") return attribute("clip-path", define("clipPath", "", shapes(value)));
    if (value.isArray()) return attribute(key, gradient(Json::object({{"stops", value}})));
    if (value.isObject()) return attribute(key, gradient(value));
    return fmt::format(R"( {}="{}")", key, value.isText() ? escapeXml(value.text()) : numberText(value.number()));
  }

  std::string blur(double deviation) {
    // The region reaches half the shape's size past each edge, so that the soft rim has room.
    // Without the sRGB setting, SVG would blur in linear colour.
    return define("filter", R"(x="-50%" y="-50%" width="200%" height="200%" color-interpolation-filters="sRGB")",
                  fmt::format(R"(<feGaussianBlur stdDeviation="{}"/>)", deviation));
  }

  std::string gradient(const Json& paint) {
    const std::string stopList = stops(paint["stops"].items());
    if (paint["radial"].boolOr(false)) return define("radialGradient", "", stopList);
    // The line runs through the middle of the shape's box. An angle of 90 gives (0.5, 0) to (0.5,
    // 1), and 0 gives (0, 0.5) to (1, 0.5).
    const double angle = paint["angle"].numberOr(DOWNWARD) * std::numbers::pi / 180;
    const double x = std::cos(angle) / 2;
    const double y = std::sin(angle) / 2;
    return define("linearGradient",
                  fmt::format(R"(x1="{:.4f}" y1="{:.4f}" x2="{:.4f}" y2="{:.4f}")", 0.5 - x, 0.5 - y, 0.5 + x, 0.5 + y),
                  stopList);
  }

  /// A stop is a colour, spread evenly among the others, or an offset and a colour.
  static std::string stops(const Json::Array& list) {
    std::string text;
    double offset = 0;
    for (const Json& stop : list) {
      const bool placed = stop.isArray();
      text += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", placed ? stop.items().at(0).number() : offset,
                          (placed ? stop.items().at(1) : stop).text());
      // Three stops come to lie at 0, 0.5 and 1. Placed stops advance the offset too, so the
      // others keep the places of their index. A single stop is written at 0 before this division
      // by zero has any effect.
      offset += 1 / (static_cast<double>(list.size()) - 1);
    }
    return text;
  }

  // The content is written before this call, so definitions nested in it already stand in the list
  // under lower numbers.
  std::string define(std::string_view tag, std::string_view attributes, std::string_view content) {
    ++definitionCount_;
    definitions_ += fmt::format(R"(<{0} id="_{1}" {2}>{3}</{0}>)", tag, definitionCount_, attributes, content);
    return fmt::format("url(#_{})", definitionCount_);
  }

  const Icons& icons_;
  std::string definitions_;
  int definitionCount_ = 0;
};

}  // namespace

std::string svgOf(const Json& picture, const Icons& icons) {
  return SvgWriter(icons).document(picture);
}

// The shapes start at the root tag, because an XML declaration may not stand inside another
// document.
Json pictureOfSvg(const std::string& svg) {
  const Xml root = Xml::parse(svg);
  return Json::object(
      {{"width", root.number("width")}, {"height", root.number("height")}, {"shapes", svg.substr(svg.find("<svg"))}});
}

// The ampersand goes first, or the one in "&lt;" would be escaped again.
std::string escapeXml(std::string_view text) {
  return StringUtil::replaceAll(StringUtil::replaceAll(StringUtil::replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"",
                                "&quot;");
}

}  // namespace vyx::content
