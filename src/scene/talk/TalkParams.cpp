/*
 * Splits the parameter text of a sentence into an ordered list of keys and values, and answers
 * look-ups from that list. The constructor does all the splitting; after it the list does not
 * change. The look-ups go through one search from the end, and the numeric ones read the found
 * text at each call. Text that is no number yields the caller's fallback instead of an error.
 */
#include "scene/talk/TalkParams.h"

#include <charconv>

#include "base/Number.h"
#include "base/StringUtil.h"

namespace vyx {

TalkParams::TalkParams(std::string_view paramStr) {
  const std::string text = StringUtil::removeAll(paramStr, " ");
  if (text.empty()) return;
  for (const std::string& item : StringUtil::split(text, ",")) {
    const std::size_t colon = item.find(':');
    if (colon == std::string::npos) {
      items_.emplace_back(item, std::string());
      continue;
    }
    // The value ends at a second colon: "a:b:c" gives the key "a" with the value "b", and the rest
    // is dropped.
    const std::size_t end = item.find(':', colon + 1);
    items_.emplace_back(item.substr(0, colon),
                        item.substr(colon + 1, end == std::string::npos ? end : end - colon - 1));
  }
}

const std::string* TalkParams::find(std::string_view key) const {
  // Searched backwards so that the later of two equal keys wins: "x:1,x:2" answers "2" for "x".
  for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
    if (item->first == key) return &item->second;
  }
  return nullptr;
}

bool TalkParams::has(std::string_view key) const {
  const std::string* value = find(key);
  return value && !value->empty();
}

std::string TalkParams::get(std::string_view key) const {
  const std::string* value = find(key);
  return value ? *value : std::string();
}

double TalkParams::number(std::string_view key, double fallback) const {
  return leadingNumber(get(key)).value_or(fallback);
}

std::int32_t TalkParams::integer(std::string_view key, std::int32_t fallback) const {
  const std::optional<double> value = leadingNumber(get(key));
  return value ? toInt32(*value) : fallback;
}

std::optional<double> TalkParams::leadingNumber(std::string_view text) {
  // "0x1F" gives 31. A bare "0x" is too short for this branch and reads as the decimal 0; digits
  // beyond 32 bits give none.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (error == std::errc() && end != text.data() + 2) return value;
    return std::nullopt;
  }
  const char* begin = text.data();
  // std::from_chars does not accept a leading plus, so it is stepped over: "+1.5s" gives 1.5.
  if (!text.empty() && text[0] == '+') ++begin;
  double value = 0;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc() || end == begin) return std::nullopt;
  return value;
}

}  // namespace vyx
