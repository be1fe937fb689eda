/*
 * Gathers the products of a build and sees to it that no two claim the same file. add checks and
 * records each file before it keeps the product, and addFile goes through it too. The free
 * functions help to read a source and to place its resources.
 */
#include "tools/content/Plan.h"

#include <fmt/core.h>

#include "base/Error.h"
#include "base/Path.h"
#include "base/StringUtil.h"

namespace vyx::content {

// A name must come out of confinePath unchanged. A file listed twice within one product is refused
// as well.
void Plan::add(Product product) {
  for (const std::string& file : product.files) {
    if (confinePath("", file) != file) throw Error(fmt::format("\"{}\" cannot be the name of a file", file));
    const auto [entry, isNew] = origins_.emplace(file, product.origin);
    if (!isNew) throw Error(fmt::format("{} is also made by {}", file, entry->second));
  }
  products_.push_back(std::move(product));
}

// The bytes are themselves the recipe, so new content counts as a change and making the file is a
// mere conversion.
void Plan::addFile(const Source& source, std::string file, std::string bytes) {
  add({source.path, {std::move(file)}, std::move(bytes), [](const Json& recipe) {
         return std::vector<Bytes>{toBytes(recipe.text())};
       }});
}

const Json::Members& namedIn(const Source& source) {
  if (!source.value.isObject()) throw Error("a source of this folder is a Jsonnet object");
  return source.value.members();
}

std::string areaOf(const Json& description) {
  return description["remote"].boolOr(false) ? "static/" : "package/";
}

std::string resourcePath(std::string_view name, std::string_view extension) {
  const std::size_t dash = name.rfind('-');
  if (dash == std::string_view::npos) throw Error(fmt::format("the name \"{}\" needs a dash to tell its folder", name));
  return fmt::format("rsrc/{}/{}{}", StringUtil::replaceAll(name.substr(0, dash), "-", "/"), name, extension);
}

}  // namespace vyx::content
