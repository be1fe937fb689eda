/*
 * Fills the string members of AndroidProp from a build property file. The constructor reads the
 * file, cuts it into lines and looks each line up by its prefix in a table that pairs a property
 * name with a member. A new property therefore needs a member and a table row. A file that cannot
 * be read is handled like an empty one, with `isSuccess` false and the members left empty.
 */
#include "extensions/AndroidProp.h"

#include <algorithm>
#include <array>

#include "base/Logger.h"
#include "base/StringUtil.h"
#include "platform/host/Files.h"

namespace vyx {
namespace {

// The pointer to member names a field without an object; the constructor applies it to the
// instance it is building.
struct BuildProperty {
  std::string_view prefix;
  std::string AndroidProp::*field;
};

/// A line goes to the first prefix with which it begins. Two end in "=", since other names begin with theirs.
constexpr auto PROPERTIES = std::to_array<BuildProperty>({
    {"ro.build.id", &AndroidProp::build_id},
    {"ro.build.display.id", &AndroidProp::build_display_id},
    {"ro.build.version.incremental", &AndroidProp::build_version_incremental},
    {"ro.build.version.sdk", &AndroidProp::build_version_sdk},
    {"ro.build.version.codename", &AndroidProp::build_version_codename},
    {"ro.build.version.release", &AndroidProp::build_version_release},
    {"ro.build.date=", &AndroidProp::build_date},
    {"ro.build.date.utc", &AndroidProp::build_date_utc},
    {"ro.build.type", &AndroidProp::build_type},
    {"ro.build.user", &AndroidProp::build_user},
    {"ro.build.host", &AndroidProp::build_host},
    {"ro.build.tags", &AndroidProp::build_tags},
    {"ro.build.description", &AndroidProp::build_description},
    {"ro.build.fingerprint", &AndroidProp::build_fingerprint},
    {"ro.product.model", &AndroidProp::product_model},
    {"ro.product.brand", &AndroidProp::product_brand},
    {"ro.product.name", &AndroidProp::product_name},
    {"ro.product.device", &AndroidProp::product_device},
    {"ro.product.board", &AndroidProp::product_board},
    {"ro.product.cpu.abi=", &AndroidProp::product_cpu_abi},
    {"ro.product.cpu.abi2", &AndroidProp::product_cpu_abi2},
    {"ro.product.manufacturer", &AndroidProp::product_manufacturer},
    {"ro.product.locale.language", &AndroidProp::product_locale_language},
    {"ro.product.locale.region", &AndroidProp::product_locale_region},
});

// Turns only an IOError into empty bytes; other exceptions pass through to whoever makes the
// AndroidProp.
Bytes readOrNothing(const std::string& path) {
  try {
    return Files::read(path);
  } catch (const IOError&) {
    Logger::trace("openerror");
    return {};
  }
}

// `ro.build.id=ABC` splits into two pieces and gives `ABC`. A line without "=" has one piece and
// gives an empty text.
std::string valueOf(std::string_view line) {
  const std::vector<std::string> pieces = StringUtil::split(line, "=");
  return pieces.size() > 1 ? pieces[1] : std::string();
}

}  // namespace

AndroidProp::AndroidProp(const std::string& path) {
  const Bytes file = readOrNothing(path);
  isSuccess = !file.empty();
  for (const std::string& line : convertStringToArray(asText(file))) {
    // `ro.build.date.utc=5` fails the prefix `ro.build.date=` at the dot and goes on to the row
    // for `ro.build.date.utc`.
    const auto* found = std::ranges::find_if(
        PROPERTIES, [&](const BuildProperty& property) { return line.starts_with(property.prefix); });
    // Lines that match no row, such as comments and blanks, are passed over. When a property
    // occurs twice, the later line wins.
    if (found != PROPERTIES.end()) this->*found->field = valueOf(line);
  }
}

// The pair has to be replaced before the single "\r". The other way round, "a\r\nb" would become
// "a\n\nb" and gain an empty line.
std::vector<std::string> AndroidProp::convertStringToArray(std::string_view rawdata) {
  return StringUtil::split(StringUtil::replaceAll(StringUtil::replaceAll(rawdata, "\r\n", "\n"), "\r", "\n"), "\n");
}

}  // namespace vyx
