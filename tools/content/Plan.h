#pragma once

#include <functional>
#include <map>
#include <set>

#include "base/Bytes.h"
#include "base/Json.h"
#include "tools/content/Icons.h"

namespace vyx::content {

/// One file below the source folder.
struct Source {
  /// From the source folder: "layouts/title/TitleScene.jsonnet".
  std::string path;
  /// What a .jsonnet file evaluates to; for an .svg file an object of that one picture; else the file as a text.
  Json value;

  /// The file's name without folder and extension.
  std::string name() const { return Path(path).stem().string(); }
};

/// Files that are made together.
struct Product {
  /// Says where a failure comes from.
  std::string origin;
  /// From the output folder: "package/rsrc/atlas/ui0.png".
  std::vector<std::string> files;
  /// All that the bytes depend on: they are made again when it changes.
  Json recipe;
  /// The bytes of each of `files`. Runs on any thread.
  std::function<std::vector<Bytes>(const Json& recipe)> make;
};

/// What a build is going to make. Each kind of source adds its share.
class Plan {
public:
  explicit Plan(Path iconFile) : icons_(std::move(iconFile)) {}

  /// Throws when one of its files is taken.
  void add(Product product);
  /// A file whose bytes are at hand.
  void addFile(const Source& source, std::string file, std::string bytes);
  const std::vector<Product>& products() const { return products_; }
  bool makes(const std::string& file) const { return origins_.contains(file); }
  const Icons& icons() const { return icons_; }

  // What the kinds gather for the checks and the master data.
  std::set<std::string, std::less<>> textures;
  std::vector<Source> layouts;
  Json tweenTemplates;
  /// The fields of the GameDef.
  Json master = Json::object();

private:
  Icons icons_;
  std::vector<Product> products_;
  std::map<std::string, std::string> origins_;
};

/// The members of a source that describes several things by name. Throws when it is no object.
const Json::Members& namedIn(const Source& source);
/// Where a resource goes: "static/" when its description has `remote: true`, so that it is downloaded; else "package/".
std::string areaOf(const Json& description);
/// The file of a resource name: "book-12-card" and ".png" give "rsrc/book/12/book-12-card.png".
std::string resourcePath(std::string_view name, std::string_view extension);

}  // namespace vyx::content
