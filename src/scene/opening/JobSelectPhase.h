#pragma once

#include <array>

#include "protocol/VyxConstants.h"
#include "scene/opening/OpeningPhase.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {

/// Asks for the job to begin with, and with that ends the first login.
class JobSelectPhase : public OpeningPhase {
public:
  static void show(Action callback);

  explicit JobSelectPhase(Action callback);

protected:
  void bindLayout(const BuiltLayout& layout) override;
  std::string confirmation() const override;
  Ref<Packet> request() const override;
  void onAnswer(const Value& answer) override;

private:
  static constexpr int NONE = -1;

  void chooseJob(int job);

  int selectJob_ = NONE;
  std::array<Ref<ContainerButton>, VyxConstants::NUM_JOBS> jobButtons_;
  Ref<ColorTextField> contents_;
};

}  // namespace vyx
