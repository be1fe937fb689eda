#pragma once

#include <string>

#include "engine/OwnerKey.h"
#include "layout/BuiltLayout.h"
#include "protocol/Packet.h"
#include "sorv/display/ContainerButton.h"
#include "ui/LayoutDialog.h"

namespace vyx {

/// A dialog of the opening: the player chooses, confirms, and the server has the last word.
class OpeningPhase : public LayoutDialog {
public:
  /// Held from a step's request until the next step.
  static OwnerKey lockKey() { return OwnerKey::of<OpeningPhase>(); }

protected:
  OpeningPhase(Type type, std::string layoutName, Action callback);

  void bindLayout(const BuiltLayout& layout) override;

  /// The question that "btn_ok" asks.
  virtual std::string confirmation() const = 0;
  virtual Ref<Packet> request() const = 0;
  virtual void onAnswer(const Value& answer) = 0;

  void setOkEnabled(bool enabled);
  /// Says why, and stays for another try.
  static void refuse(std::string_view textKey);
  /// Hides the dialog, ends the step and then calls back.
  void finish(const Action& then = {});

private:
  void confirm();
  void onConfirmed(int button);

  Action callback_;
  Ref<ContainerButton> okButton_;
};

}  // namespace vyx
