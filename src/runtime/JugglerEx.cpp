/*
 * Brings a juggler to its end state at once, in repeated passes, because the callbacks that a pass
 * fires may add new tweens and calls.
 */
#include "runtime/JugglerEx.h"

#include <typeinfo>

#include "base/Logger.h"
#include "base/TypeName.h"
#include "platform/display/animation/Tween.h"

namespace vyx {
namespace {

constexpr int MAX_PASSES = 7;

}  // namespace

void JugglerEx::purgeWithComplete() {
  for (int pass = 1; !isEmpty(); ++pass) {
    // A copy, so that the walk does not depend on the juggler's own list while its objects are
    // changed.
    const auto held = objects();
    for (auto object = held.rbegin(); object != held.rend(); ++object) {
      // One repeat left makes the coming advance the last firing, even for a call set to repeat.
      if (auto* call = dynamic_cast<DelayedCall*>(*object)) call->setRepeatCount(1);
      if (auto* tween = dynamic_cast<Tween*>(*object)) tween->forceToEnd();
    }
    advanceTime(COMPLETE_DT);
    if (pass == MAX_PASSES) {
      const auto left = objects();
      // The seventh pass may itself have emptied the juggler; then there is no first object to
      // name.
      const Animatable* first = left.empty() ? nullptr : left.front();
      Logger::warn("JugglerEx purgeWithComplete {} {}", left.size(), first ? typeName(typeid(*first)) : "null");
      purge();
    }
  }
}

}  // namespace vyx
