/*
 * Looks a key up by locale in a small built-in table and writes the text to the given element,
 * with extra care for the font and pivot of text fields.
 */
#include "layout/LocalizationHandler.h"

#include "platform/display/text/TextField.h"

namespace vyx {
namespace {

struct Table {
  Json strings = Json::parse(R"({
    "hello": {"en_US": "Hello", "de_DE": "Hallo", "es_ES": "Hola", "fr_FR": "Bonjour", "cn_ZH": "你好"},
    "world": {"en_US": "World", "de_DE": "Welt", "es_ES": "Mundo", "fr_FR": "Monde", "cn_ZH": "世界"}
  })");
};

}  // namespace

void LocalizationHandler::localize(DisplayObject& object, std::string_view key, std::string_view locale) {
  const std::string_view text = runLong<Table>().strings[key][locale].textOr(key);
  object.setProperty("text", text);
  object.setProperty("label", text);
  auto* field = dynamic_cast<TextField*>(&object);
  if (!field) return;
  if (locale == "cn_ZH") field->format()->setFont("_sans");
  // New text can change the size of an autosized field, so its pivot is aligned again.
  if (field->getProperty("autoSize").as<std::string>() != "none") field->alignPivot();
}

}  // namespace vyx
