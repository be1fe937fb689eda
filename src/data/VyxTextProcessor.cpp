/*
 * Adapts texts to the player in two ways. `replaceText` rewrites a whole text, while the code
 * methods keep the gender of the open markup code in `gender_`: `setCode` stores it,
 * `skipCharacter` compares it with the player's, and `unsetCode` or `initCode` clears it. Until
 * the player data is initialized, no text is changed and no character skipped.
 */
#include "data/VyxTextProcessor.h"

#include <optional>

#include "base/StringUtil.h"
#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "data/player/UserDataWrapper.h"
#include "protocol/CommonConstants.h"
#include "sound/SoundManager.h"

namespace vyx {
namespace {

constexpr std::string_view PLAYER = "<PLAYER>";
constexpr std::string_view PLAYER_JOB = "<PLAYER_JOB>";

struct Block {
  std::string_view open;
  std::string_view close;
};

constexpr Block MALE{"<MALE>", "</MALE>"};
constexpr Block FEMALE{"<FEMALE>", "</FEMALE>"};

bool contains(std::string_view text, std::string_view tag) {
  return text.find(tag) != std::string_view::npos;
}

/// What the last such block holds. One that is not closed runs to the end.
std::string contentOf(const std::string& text, const Block& block) {
  // The caller must have found the opening tag, since the result of a failed `rfind` would wrap
  // around here.
  const std::string_view rest = std::string_view(text).substr(text.rfind(block.open) + block.open.size());
  return std::string(rest.substr(0, rest.rfind(block.close)));
}

std::optional<std::int32_t> genderOf(std::string_view code) {
  // Only the start is compared, so a longer code counts too. "FEMALE" does not start with "MALE",
  // so the two tests cannot be confused.
  if (code.starts_with("MALE")) return CommonConstants::GENDER_MALE;
  if (code.starts_with("FEMALE")) return CommonConstants::GENDER_FEMALE;
  return std::nullopt;
}

}  // namespace

std::string VyxTextProcessor::replaceText(std::string text) {
  if (!UserDataWrapper::isInitialized()) return text;
  const UserDataWrapper& player = UserDataWrapper::wrapper();
  // The job goes first, so that tags inside its text are still handled below.
  if (contains(text, PLAYER_JOB)) {
    text = StringUtil::replaceAll(text, PLAYER_JOB,
                                  GameSetting::getUIText("book.job" + textForm(player.getCurrentDeckIndex())));
  }
  if (contains(text, MALE.open) && contains(text, FEMALE.open)) {
    // The block's content replaces the whole text, and any gender but GENDER_MALE takes the female
    // one.
    text = contentOf(text, player.getGender() == CommonConstants::GENDER_MALE ? MALE : FEMALE);
  }
  // The name comes last and as typed, so that nothing in it is read as a tag or as markup.
  if (contains(text, PLAYER)) text = StringUtil::replaceAll(text, PLAYER, plainText(player.getPlayerName()));
  return text;
}

bool VyxTextProcessor::setCode(std::string_view code) {
  const std::optional<std::int32_t> gender = genderOf(code);
  if (gender) gender_ = *gender;
  return gender.has_value();
}

bool VyxTextProcessor::unsetCode(std::string_view code) {
  if (!genderOf(code)) return false;
  gender_ = NO_GENDER;
  return true;
}

bool VyxTextProcessor::skipCharacter() {
  return gender_ != NO_GENDER && UserDataWrapper::isInitialized() && gender_ != UserDataWrapper::wrapper().getGender();
}

void VyxTextProcessor::playSound(const std::string& name) {
  SoundManager::playEffect(name);
}

}  // namespace vyx
