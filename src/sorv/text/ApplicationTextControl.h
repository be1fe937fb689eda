#pragma once

#include <string>
#include <string_view>

#include "base/Ref.h"

namespace vyx {

/// What the game adds to every text that is shown. It must not lay out text itself.
class ApplicationTextControl : public RefCounted {
public:
  /// Resolves the game's placeholders. A text without any should be handed back as it came, which allocates nothing.
  virtual std::string replaceText(std::string text) = 0;
  /// Begins a pass over a text.
  virtual void initCode() = 0;
  /// Sees every markup code first; true takes it.
  virtual bool setCode(std::string_view code) = 0;
  /// Sees a code that is being closed; true says that the closing is dealt with.
  virtual bool unsetCode(std::string_view code) = 0;
  /// True leaves the next character out.
  virtual bool skipCharacter() = 0;
  virtual void playSound(const std::string& name) = 0;
};

}  // namespace vyx
