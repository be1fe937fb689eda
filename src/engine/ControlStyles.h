#pragma once

namespace vyx {

/// The default look of the control kit's text inputs, text areas, buttons, sliders, scroll bars and switches.
class ControlStyles {
public:
  static void install();
};

}  // namespace vyx
