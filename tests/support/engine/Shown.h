#pragma once

#include <optional>
#include <vector>

#include "platform/display/text/TextField.h"

/// What a player has before their eyes. Lists begin with the topmost.
namespace vyx::shown {

std::vector<Ref<DisplayObject>> all();
/// By element or class names, each step somewhere inside the one before.
std::vector<Ref<DisplayObject>> at(std::string_view path);
std::vector<Ref<TextField>> texts();
/// A point of the stage at which a finger would land on the element, or on the button that it labels.
std::optional<Point> reach(const DisplayObject& element);

}  // namespace vyx::shown
