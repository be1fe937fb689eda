/*
 * Turns a text with "@[code]" markup into plain text and a list of characters, each carrying the
 * speed, wait, scale and color in force where it stands. One running record is changed by the
 * codes and copied for each character shown, while a stack of open codes tells "@[]" what to end.
 * ApplicationContext rewrites the text first, is offered each code before the built-in ones, and
 * may hide characters. A strict reading throws on bad markup, a lenient one carries on, and a
 * literal one shows the markup as text.
 */
#include "sorv/text/MarkedText.h"

#include <algorithm>
#include <cmath>

#include "base/Number.h"
#include "base/Utf.h"
#include "sorv/core/SorvGlobal.h"
#include "sorv/text/ApplicationContext.h"

namespace vyx {
namespace {

constexpr std::string_view OPENING = "@[";
constexpr std::string_view SPEED = "SPD";
constexpr std::string_view WAIT = "WAIT";
constexpr std::string_view SCALE = "SCALE";

/// These keep sums and positions within what their types hold.
constexpr double MAX_WAIT_COUNT = 1e9;
constexpr double MAX_SCALE = 1000;

struct NamedColor {
  std::string_view name;
  std::uint32_t value;
};

constexpr NamedColor COLOR_TABLE[] = {
    {"WHITE", 0xFFFFFFFF},  {"RED", 0xFFD90000},  {"GREEN", 0xFF00FF00}, {"BLUE", 0xFF006DD9},  {"YELLOW", 0xFFE57200},
    {"VIOLET", 0xFF5C17E5}, {"GRAY", 0xFF666666}, {"BLACK", 0xFF4C4C4C}, {"CLEAR", 0xFF000000},
};

std::optional<double> numberIn(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  const std::optional<double> number = parseNumber(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// Clamped before the cast, because converting a double outside the target's range is undefined.
std::uint32_t channel(double value) {
  return static_cast<std::uint32_t>(std::clamp(value, 0.0, 255.0));
}

/// "R,G,B" or "R,G,B,A".
std::uint32_t decimalColor(std::string_view code) {
  // Parts left out keep these values, so "255,128" gives 0xFFFF8000: no blue, and opaque.
  std::uint32_t parts[] = {0, 0, 0, 255};
  for (std::uint32_t& part : parts) {
    const std::size_t comma = code.find(',');
    part = channel(numberIn(code.substr(0, comma)).value_or(0));
    if (comma == std::string_view::npos) break;
    code.remove_prefix(comma + 1);
  }
  return parts[3] << 24 | parts[0] << 16 | parts[1] << 8 | parts[2];
}

/// "RRGGBB" or "AARRGGBB".
std::optional<std::uint32_t> hexColor(std::string_view code) {
  const std::size_t length = utf::length16(code);
  if (length != 6 && length != 8) return std::nullopt;
  // Starts as an opaque alpha: "D90000" becomes 0xFFD90000. With eight digits, four shifts push it
  // out of the 32 bits, and the code's own alpha takes its place.
  std::uint32_t color = 0xFF;
  for (std::size_t i = 0; i < length; i += 2) {
    color = color << 8 | channel(static_cast<double>(parseInteger(utf::substr16(code, i, 2), 16).value_or(0)));
  }
  return color;
}

std::optional<std::uint32_t> colorOf(std::string_view code) {
  const auto* named = std::ranges::find(COLOR_TABLE, code, &NamedColor::name);
  if (named != std::end(COLOR_TABLE)) return named->value;
  return code.find(',') != std::string_view::npos ? decimalColor(code) : hexColor(code);
}

/// What stands between "@[" and "]" at the head of the text, if it begins with a code.
std::optional<std::string_view> leadingCode(std::string_view text, bool isStrict) {
  // A bare "@[" at the very end of the text counts as ordinary characters, even in strict mode.
  if (!text.starts_with(OPENING) || text == OPENING) return std::nullopt;
  const std::size_t end = text.find(']');
  if (end != std::string_view::npos) return text.substr(OPENING.size(), end - OPENING.size());
  if (isStrict) throw InvalidMarkupError(OPENING);
  return std::nullopt;
}

}  // namespace

void MarkedText::read(std::string_view text) {
  parse(text, SorvGlobal::isBuilderMode() ? Mode::Lenient : Mode::Strict);
}

void MarkedText::readLeniently(std::string_view text) {
  parse(text, Mode::Lenient);
}

std::optional<std::string> MarkedText::readSafely(std::string_view text) {
  try {
    read(text);
    return std::nullopt;
  } catch (const InvalidMarkupError& error) {
    // The failed attempt left partial results, which parse clears before it starts again.
    parse(text, Mode::Literal);
    return error.what();
  }
}

void MarkedText::parse(std::string_view text, Mode mode) {
  plainText_.clear();
  chars_.clear();
  codes_.clear();
  next_ = {};
  hiddenEnd_ = false;
  ApplicationContext::initCode();
  source_ = text;
  // The stack of open codes holds views into this string, so it must not change until parsing
  // ends.
  source_ = ApplicationContext::replaceText(std::move(source_));

  const std::string_view source = source_;
  for (std::size_t offset = 0; offset < source.size();) {
    const auto code = mode == Mode::Literal ? std::nullopt : leadingCode(source.substr(offset), mode == Mode::Strict);
    if (code) {
      if (!open(*code) && mode == Mode::Strict) throw InvalidMarkupError(*code);
      offset += OPENING.size() + code->size() + 1;
      // Positions count UTF-16 units of the replaced text, markup included: "@[RED]" advances by
      // 6.
      next_.idx += static_cast<int>(OPENING.size() + utf::length16(*code) + 1);
      hiddenEnd_ = true;
      continue;
    }
    next_.code = utf::next(source, offset);
    hiddenEnd_ = ApplicationContext::skipCharacter();
    if (!hiddenEnd_) {
      chars_.push_back(next_);
      utf::append(plainText_, next_.code);
      // Only the first character shown after a size code carries the mark.
      next_.followsSizeCode = false;
    }
    // A hidden character advances the position too, so that later ones still match the source.
    next_.idx += static_cast<int>(utf::unitsOf(next_.code));
  }
}

bool MarkedText::open(std::string_view code) {
  // Pushed before it is recognised, so that in lenient mode even an unknown code is matched by its
  // own "@[]".
  if (!code.empty()) codes_.push_back(code);
  if (ApplicationContext::setCode(code)) return true;

  if (code.empty()) {
    close();
  } else if (code.starts_with(SPEED)) {
    next_.typingSpeed = numberIn(code.substr(SPEED.size()));
  } else if (code.starts_with(WAIT)) {
    const double units = std::max(numberIn(code.substr(WAIT.size())).value_or(0), 0.0);
    // Waits add up and are not reset within a text: after "@[WAIT5]" and "@[WAIT3]", the following
    // characters carry 8.
    next_.waitCount = toInt32(std::min(next_.waitCount + units, MAX_WAIT_COUNT));
  } else if (code.starts_with(SCALE)) {
    const double percent = numberIn(code.substr(SCALE.size())).value_or(0);
    // "SCALE150" gives 1.5, while zero, a negative or an unreadable number leaves the scale as it
    // was.
    if (percent > 0) next_.scale = std::min(percent / 100, MAX_SCALE);
    next_.followsSizeCode = true;
  } else if (const auto color = colorOf(code)) {
    next_.color = color;
  } else {
    return false;
  }
  return true;
}

void MarkedText::close() {
  // A surplus "@[]" changes nothing.
  if (codes_.empty()) return;
  const std::string_view code = codes_.back();
  codes_.pop_back();
  if (code.starts_with(SPEED)) {
    next_.typingSpeed.reset();
  } else if (code.starts_with(SCALE)) {
    next_.scale.reset();
  } else if (!ApplicationContext::unsetCode(code)) {
    next_.color.reset();
  }
}

}  // namespace vyx
