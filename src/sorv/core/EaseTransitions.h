/*
 * Gives callers compile-time names for the easing curves, on top of the registry it inherits.
 * Except for the cubic family, setup builds the same texts from a variant prefix and a family
 * name, so a spelling changed here must be changed there too.
 */
#pragma once

#include "platform/display/animation/Transitions.h"

namespace vyx {

/// The names of the toolkit's easing curves, seven families in four variants. The display's registry knows them all
/// from the start.
class EaseTransitions : public Transitions {
public:
  // The second power: halfway through, the in-curve stands at 0.25 and the out-curve at 0.75.
  static constexpr std::string_view EASE_IN_QUAD = "easeInQuad";
  static constexpr std::string_view EASE_OUT_QUAD = "easeOutQuad";
  static constexpr std::string_view EASE_IN_OUT_QUAD = "easeInOutQuad";
  static constexpr std::string_view EASE_OUT_IN_QUAD = "easeOutInQuad";
  // These four are second names for the registry's plain ease curves, not curves computed by this
  // class.
  static constexpr std::string_view EASE_IN_CUBIC = "easeInCubic";
  static constexpr std::string_view EASE_OUT_CUBIC = "easeOutCubic";
  static constexpr std::string_view EASE_IN_OUT_CUBIC = "easeInOutCubic";
  static constexpr std::string_view EASE_OUT_IN_CUBIC = "easeOutInCubic";
  // The fourth power, at 0.0625 halfway through the in-curve.
  static constexpr std::string_view EASE_IN_QUART = "easeInQuart";
  static constexpr std::string_view EASE_OUT_QUART = "easeOutQuart";
  static constexpr std::string_view EASE_IN_OUT_QUART = "easeInOutQuart";
  static constexpr std::string_view EASE_OUT_IN_QUART = "easeOutInQuart";
  // The fifth power, at about 0.031 halfway through the in-curve.
  static constexpr std::string_view EASE_IN_QUINT = "easeInQuint";
  static constexpr std::string_view EASE_OUT_QUINT = "easeOutQuint";
  static constexpr std::string_view EASE_IN_OUT_QUINT = "easeInOutQuint";
  static constexpr std::string_view EASE_OUT_IN_QUINT = "easeOutInQuint";
  // A quarter of a cosine wave, the gentlest start here: about 0.29 halfway.
  static constexpr std::string_view EASE_IN_SINE = "easeInSine";
  static constexpr std::string_view EASE_OUT_SINE = "easeOutSine";
  static constexpr std::string_view EASE_IN_OUT_SINE = "easeInOutSine";
  static constexpr std::string_view EASE_OUT_IN_SINE = "easeOutInSine";
  static constexpr std::string_view EASE_IN_EXPO = "easeInExpo";
  static constexpr std::string_view EASE_OUT_EXPO = "easeOutExpo";
  // Both combined variants join the in-curve to itself, so these two names stand for the same
  // shape.
  static constexpr std::string_view EASE_IN_OUT_EXPO = "easeInOutExpo";
  static constexpr std::string_view EASE_OUT_IN_EXPO = "easeOutInExpo";
  // A quarter circle, at about 0.13 halfway through the in-curve.
  static constexpr std::string_view EASE_IN_CIRC = "easeInCirc";
  static constexpr std::string_view EASE_OUT_CIRC = "easeOutCirc";
  static constexpr std::string_view EASE_IN_OUT_CIRC = "easeInOutCirc";
  static constexpr std::string_view EASE_OUT_IN_CIRC = "easeOutInCirc";
};

}  // namespace vyx
