#include "base/StringUtil.h"

#include <regex>

#include "base/Utf.h"

namespace vyx {
namespace {

constexpr auto NONE = std::string_view::npos;

/// Where the white space that `trim` drops at `start` ends; `start` itself when it drops none.
std::size_t trimmedRunEnd(std::u32string_view text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && utf::isSpace(text[end])) ++end;
  if (start == 0 || text[start - 1] == '\n' || end == text.size()) return end;
  while (end > start && text[end] != '\n') --end;
  return end;
}

std::wstring widen(std::string_view text) {
  const std::u16string units = utf::toUtf16(text);
  return {units.begin(), units.end()};
}

}  // namespace

std::string StringUtil::formatList(std::string_view fmt, std::span<const std::string> arguments) {
  std::string text(fmt);
  for (std::size_t i = 0; i < arguments.size(); ++i) text = replaceAll(text, "%" + std::to_string(i + 1), arguments[i]);
  return text;
}

std::string StringUtil::formatIndexedList(std::string_view fmt, std::span<const std::string> arguments) {
  std::string text;
  text.reserve(fmt.size());
  std::size_t position = 0;
  while (position < fmt.size()) {
    const std::size_t open = fmt.find('{', position);
    if (open == std::string_view::npos) break;
    text.append(fmt.substr(position, open - position));
    std::size_t end = open + 1;
    std::size_t index = 0;
    bool overflow = false;
    while (end < fmt.size() && fmt[end] >= '0' && fmt[end] <= '9') {
      overflow = overflow || index > 100000;
      index = index * 10 + static_cast<std::size_t>(fmt[end] - '0');
      ++end;
    }
    const bool placeholder = end > open + 1 && end < fmt.size() && fmt[end] == '}' && !overflow;
    if (placeholder && index < arguments.size()) {
      text += arguments[index];
      position = end + 1;
    } else {
      text += '{';
      position = open + 1;
    }
  }
  if (position < fmt.size()) text.append(fmt.substr(position));
  return text;
}

std::string StringUtil::getNumStringCommas(double num) {
  std::string text = numberText(num);
  int digitsAfter = 0;
  for (std::size_t end = text.size(); end > 0; --end) {
    const bool digit = text[end - 1] >= '0' && text[end - 1] <= '9';
    if (digit && digitsAfter > 0 && digitsAfter % 3 == 0) text.insert(end, ",");
    digitsAfter = digit ? digitsAfter + 1 : 0;
  }
  return text;
}

std::string StringUtil::decimalFormat(std::string_view fmt, std::int32_t args) {
  const std::string digits = std::to_string(args);
  const std::size_t width = utf::length16(fmt);
  return std::string(utf::substr16(fmt, 0, width - std::min(width, digits.size()))) + digits;
}

std::string StringUtil::trim(std::string_view s) {
  const std::u32string text = utf::decode(s);
  std::string kept;
  for (std::size_t position = 0; position < text.size();) {
    const std::size_t end = trimmedRunEnd(text, position);
    if (end == position) utf::append(kept, text[position]);
    position = std::max(end, position + 1);
  }
  return kept;
}

std::string StringUtil::replaceAll(std::string_view input, std::string_view replace, std::string_view replaceWith) {
  return join(split(input, replace), replaceWith);
}

std::string StringUtil::replaceFirst(std::string_view input, std::string_view replace, std::string_view replaceWith) {
  std::string text(input);
  const auto found = text.find(replace);
  return found == NONE ? text : text.replace(found, replace.size(), replaceWith);
}

std::string StringUtil::removeAll(std::string_view input, std::string_view remove) {
  return replaceAll(input, remove, "");
}

int StringUtil::searchIgnoreCase(std::string_view input, std::string_view key) {
  const std::wstring text = widen(input);
  try {
    std::wsmatch match;
    const std::wregex pattern(widen(key), std::regex::icase);
    return std::regex_search(text, match, pattern) ? static_cast<int>(match.position()) : -1;
  } catch (const std::regex_error&) {
    return -1;  // A key that is no pattern matches nothing.
  }
}

std::vector<std::string> StringUtil::findUrls(std::string_view text) {
  constexpr std::string_view URL_CHARACTERS = "abcdefghijklmnopqrstuvwxyz0123456789-_.!~*'();/?:@&=+$,%#";
  const std::string lower = toLower(text);
  std::vector<std::string> urls;
  for (auto start = lower.find("http"); start != NONE; start = lower.find("http", start + 1)) {
    const std::string_view rest = std::string_view(lower).substr(start);
    if (!rest.starts_with("http://") && !rest.starts_with("https://")) continue;
    const std::size_t length = std::min(rest.find_first_not_of(URL_CHARACTERS), rest.size());
    if (length == rest.find("://") + 3) continue;
    urls.emplace_back(text.substr(start, length));
    start += length - 1;
  }
  return urls;
}

bool StringUtil::parseBoolean(std::string_view value) {
  return value == "true" || value == "TRUE" || value == "True" || value == "1";
}

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    for (const char32_t character : utf::decode(text)) utf::append(pieces.emplace_back(), character);
    return pieces;
  }
  for (auto found = text.find(separator); found != NONE; found = text.find(separator)) {
    pieces.emplace_back(text.substr(0, found));
    text.remove_prefix(found + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string StringUtil::join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) text.append(i > 0 ? separator : "").append(pieces[i]);
  return text;
}

std::string StringUtil::toLower(std::string_view text) {
  std::string lower(text);
  for (char& character : lower) {
    if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
  }
  return lower;
}

}  // namespace vyx
