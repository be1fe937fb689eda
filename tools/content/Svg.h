#pragma once

#include "base/Json.h"
#include "tools/content/Icons.h"

namespace vyx::content {

/// The SVG document of a picture, `{width, height, shapes}`, as lib/art.libsonnet makes them.
std::string svgOf(const Json& picture, const Icons& icons);

/// The picture that shows an SVG file, whose root states its width and height in points.
Json pictureOfSvg(const std::string& svg);

std::string escapeXml(std::string_view text);

}  // namespace vyx::content
