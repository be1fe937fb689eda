#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vyx {

class SkeletonModel;

/// The name to play on a model for a wanted animation: the name itself when the model has it, else the first variant
/// with or without "talk_" and "_loop" that it has. Without a model, the name itself; none when no variant is held.
std::optional<std::string> searchAnimation(const SkeletonModel* model, std::string_view animation);

/// The moving-mouth variant of an animation: with "_speak", else "_speak_loop"; none when the model has neither.
std::optional<std::string> searchSpeakAnimation(const SkeletonModel& model, std::string_view animation);

}  // namespace vyx
