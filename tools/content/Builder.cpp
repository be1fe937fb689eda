/*
 * Turns a folder of sources into the package and static files in a fixed row of steps. Sources are
 * found, loaded into values and planned into products; the layouts are then checked, stale
 * products made, strays removed and the master data written. The steps share `entries_` and
 * `plan_`, so their order matters. Errors are gathered through a whole step, and the next one
 * starts only if there are none.
 */
#include "tools/content/Builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "effects/LayoutClasses.h"
#include "tools/content/Jsonnet.h"
#include "tools/content/Kinds.h"
#include "tools/content/LayoutChecks.h"
#include "tools/content/MasterData.h"
#include "tools/content/Svg.h"

namespace vyx::content {

namespace {

namespace fs = std::filesystem;

// Workers draw indices from one shared counter, so each item is handled once. The threads join
// when `workers` is destroyed, which happens before `next` goes because it is declared later.
// `work` must not throw, as an exception that leaves a thread ends the program; callers wrap it in
// attempt().
template <class Items, class Work>
void inParallel(Items& items, const Work& work) {
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency() may return 0 when the number is unknown.
  std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::jthread([&] {
      for (std::size_t i = next++; i < items.size(); i = next++) work(items[i]);
    });
  }
}

class Builder {
public:
  explicit Builder(const BuildOptions& options)
      : options_(options), cache_(options.out / "content-cache"), plan_(options.icons) {}

  BuildReport run() {
    // A step that follows a failed one would only report what the failure left missing.
    for (auto step : {&Builder::findSources, &Builder::loadSources, &Builder::plan, &Builder::checkLayouts,
                      &Builder::makeProducts, &Builder::removeStrays, &Builder::writeMasterData}) {
      attempt(options_.source.string(), [&] { (this->*step)(); });
      if (!errors_.empty()) break;
    }
    // Threads add errors in no fixed order; sorting makes the report repeatable.
    std::ranges::sort(errors_);
    return {made_, errors_};
  }

private:
  struct Entry {
    const Kind* kind;
    Source source;
  };

  template <class Work>
  void attempt(const std::string& origin, const Work& work) {
    try {
      work();
    } catch (const std::exception& error) {
      // Steps that use inParallel() get here from several threads at once.
      const std::scoped_lock lock(errorMutex_);
      errors_.push_back(origin + ": " + error.what());
    }
  }

  void findSources() {
    // No return is needed, because filesBelow() gives an empty list for a missing folder.
    if (!fs::is_directory(options_.source)) errors_.push_back(options_.source.string() + ": no such folder");
    for (const Kind& kind : KINDS) {
      for (const std::string& file : filesBelow(options_.source / kind.folder)) {
        const Path path = Path(kind.folder) / file;
        const bool isHidden = path.filename().string().starts_with('.');
        // A .libsonnet file is no source of its own, but it still counts as an input of each
        // .jsonnet that imports it.
        if (!isHidden && path.extension() != ".libsonnet") entries_.push_back({&kind, {path.string(), {}}});
      }
    }
  }

  void loadSources() {
    // Each thread writes only the value of its own entry, so no lock is needed as long as
    // `entries_` does not grow here.
    inParallel(entries_,
               [&](Entry& entry) { attempt(entry.source.path, [&] { entry.source.value = load(entry.source); }); });
  }

  Json load(const Source& source) const {
    if (source.path.ends_with(".jsonnet"))
      return evaluateJsonnet(options_.source, source.path, cache_ / "values" / source.path);
    const std::string text = read(options_.source / source.path);
    return source.path.ends_with(".svg") ? Json::object({{source.name(), pictureOfSvg(text)}}) : Json(text);
  }

  void plan() {
    // Runs on one thread, since every kind writes into the same plan.
    for (const Entry& entry : entries_) attempt(entry.source.path, [&] { entry.kind->plan(entry.source, plan_); });
  }

  void checkLayouts() {
    registerLayoutClasses();
    for (const Source& layout : plan_.layouts)
      for (const std::string& problem : problemsOf(layout.value, plan_))
        errors_.push_back(layout.path + ": " + problem);
  }

  void makeProducts() {
    inParallel(plan_.products(), [&](const Product& product) { attempt(product.origin, [&] { update(product); }); });
  }

  void update(const Product& product) {
    // A product is known by its first file. It is up to date if the stamp there equals the digest
    // of its recipe and all its files exist, so deleting one output is enough to have it made
    // again.
    const Path stampFile = cache_ / "stamps" / product.files.front();
    const std::string stamp = digest(product.recipe.isText() ? product.recipe.text() : product.recipe.toString());
    const auto exists = [&](const std::string& file) { return fs::exists(options_.out / file); };
    if (tryRead(stampFile) == stamp && std::ranges::all_of(product.files, exists)) return;

    // The stamp goes first and comes back last. If making or writing fails in between, the next
    // build finds no stamp and tries again.
    fs::remove(stampFile);
    const std::vector<Bytes> contents = product.make(product.recipe);
    // at() throws if fewer contents than files were made, and attempt() reports that under the
    // product's origin.
    for (std::size_t i = 0; i < product.files.size(); ++i) write(options_.out / product.files[i], contents.at(i));
    write(stampFile, asBytes(stamp));
    ++made_;
  }

  void removeStrays() {
    for (const std::string area : {"package/", "static/"}) {
      fs::create_directories(options_.out / area);
      // The list is complete before the first removal, so deleting does not disturb the walk.
      // Master files are spared although the plan does not make them; one named after an earlier
      // version is removed.
      for (const std::string& file : filesBelow(options_.out / area))
        if (!plan_.makes(area + file) && !masterFiles().contains(area + file)) fs::remove(options_.out / area / file);
    }
  }

  std::set<std::string> masterFiles() const {
    return {"package/rsrc/setting/0.dat",
            fmt::format("static/setting/setting.dat.{}.0", plan_.master["version"].numberOr(0))};
  }

  /// Comes last, since it describes the other files.
  void writeMasterData() {
    const Bytes bytes = encodeMasterData(plan_.master, options_.out / "static");
    for (const std::string& file : masterFiles()) write(options_.out / file, bytes);
  }

  BuildOptions options_;
  Path cache_;
  Plan plan_;
  std::vector<Entry> entries_;
  std::atomic<int> made_ = 0;
  std::mutex errorMutex_;
  std::vector<std::string> errors_;
};

}  // namespace

BuildReport build(const BuildOptions& options) {
  return Builder(options).run();
}

}  // namespace vyx::content
