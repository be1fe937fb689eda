#pragma once

#include <string>

#include "engine/BaseScene.h"
#include "layout/BuiltLayout.h"

namespace vyx {

/// A modal scene that is one layout. It plays the layout's "show" as it appears.
class LayoutDialog : public BaseScene {
protected:
  explicit LayoutDialog(std::string layoutName, Type type = TYPE_MODAL);

  /// Takes the elements and fills them in.
  virtual void bindLayout(const BuiltLayout& layout) = 0;
  /// Pops the dialog at once.
  void close();

  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  const std::string layoutName_;
};

}  // namespace vyx
