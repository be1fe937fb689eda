#pragma once

#include <array>
#include <string_view>

#include "sorv/text/ApplicationTextControl.h"

namespace vyx {

/// The game's text hook. After a login it fills in "<PLAYER>" and "<PLAYER_JOB>", and keeps only the player's variant
/// of gendered texts: the blocks "<MALE>" and "<FEMALE>", and the markup codes of those names.
class VyxTextProcessor final : public ApplicationTextControl {
public:
  /// What it reads in a text.
  static constexpr std::array<std::string_view, 6> TAGS = {"<PLAYER>", "<PLAYER_JOB>", "<MALE>",
                                                           "</MALE>",  "<FEMALE>",     "</FEMALE>"};

  std::string replaceText(std::string text) override;
  void initCode() override { gender_ = NO_GENDER; }
  bool setCode(std::string_view code) override;
  bool unsetCode(std::string_view code) override;
  bool skipCharacter() override;
  void playSound(const std::string& name) override;

private:
  static constexpr std::int32_t NO_GENDER = -1;

  /// Of the open code.
  std::int32_t gender_ = NO_GENDER;
};

}  // namespace vyx
