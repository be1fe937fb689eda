#pragma once

#include "platform/controls/button/Toggle.h"

namespace vyx {

/// A toggle with a thumb that lies at the left when it is off and at the right when it is on.
class ToggleSwitch : public Toggle {
public:
  VYX_PROPERTIES;

  ToggleSwitch();

  const Ref<DisplayObject>& thumbSkin() const { return thumb_.object(); }
  void setThumbSkin(const Ref<DisplayObject>& skin) { setSkin(thumb_, skin); }

protected:
  std::type_index styleKind() const override { return typeid(ToggleSwitch); }
  void draw() override;

private:
  ControlSkin thumb_;
};

}  // namespace vyx
