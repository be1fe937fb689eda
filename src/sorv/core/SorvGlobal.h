#pragma once

#include <optional>

#include "base/StringMap.h"
#include "base/TaskQueue.h"
#include "sorv/core/SorvServices.h"

namespace vyx {

/// The toolkit's registry: the application's services, the text table and the loading queue of the layout in the
/// making.
class SorvGlobal {
public:
  SorvGlobal() = delete;

  /// True when no services were installed at the first call, as in a tool that only shows layouts. Fixed for the run.
  static bool isBuilderMode();
  static SorvServices& services() { return SorvServices::get(); }
  /// Starts the layout tweens of that name on the object and inside it. False when there are none, or in builder mode.
  static bool playLayoutTweens(DisplayObject& object, std::string_view name) {
    return !isBuilderMode() && services().startItselfWithoutFinish(object, name);
  }

  static const StringMap<std::string>& uitext();
  static void setUitext(StringMap<std::string> table);
  /// None for a key that the table lacks.
  static std::optional<std::string> getUIText(std::string_view keyword);

  static void setCurrentQueue(const Ref<TaskQueue>& queue);
  /// Where an element that loads by itself adds its task: the current queue until that has finished, else the
  /// immediate one.
  static Ref<TaskQueue> getTaskQueue();
};

}  // namespace vyx
