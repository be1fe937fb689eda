/*
 * Spreads named files over several archives: a path goes to the first member whose prefix it
 * starts with, and the rest of the path is its name there. `create`, `load` and `unlink` only
 * forward, so `canHandle` is where the group's state, the excluded suffixes and the name's length
 * are tested. `openAsync` and `close` queue one task per member and call back once the queue's
 * ratio reaches 1.
 */
#include "resources/archive/ArfsGroup.h"

#include <algorithm>

#include "base/Logger.h"
#include "base/StringUtil.h"

namespace vyx {
namespace {

constexpr int MAX_OPEN_RETRIES = 3;

void deleteArchive(Arfs& archive) {
  try {
    archive.dispose();
  } catch (const std::exception& error) {
    Logger::trace("[ERROR] [Arfs] {}", error);
  }
}

}  // namespace

ArfsGroup::ArfsGroup(const std::string& baseDirName, std::vector<std::string> dirNames,
                     std::vector<std::string> exceptSuffix)
    : exceptSuffix_(std::move(exceptSuffix)) {
  const auto makeArchive = [&](std::string_view label) {
    return make<Arfs>(baseDirName + "/" + StringUtil::replaceAll(label, "/", "_") + ".arfs", std::string(label));
  };
  // The slash keeps a folder from matching longer names: without it `img` would also claim
  // `img2/a.png`.
  for (std::string& dirName : dirNames) {
    if (!dirName.ends_with('/')) dirName += '/';
  }
  // `getArfs` takes the first match, so `img/ui/` has to stand before `img/`, which would
  // otherwise swallow its paths.
  std::ranges::stable_sort(dirNames, std::greater(), [](const std::string& dirName) { return dirName.size(); });
  for (const std::string& dirName : dirNames) members_.push_back({dirName, makeArchive(dirName)});
  // The empty prefix matches any path, so it must come last, and with it `getArfs` finds a member
  // for whatever it is given.
  members_.push_back({"", makeArchive(OTHERS)});
}

void ArfsGroup::openAsync(Action callback) {
  closed_ = false;
  forEachArchive(bind([this](Arfs& archive, const Action& done) { openWithRetries(archive, 0, done); }),
                 std::move(callback));
}

// `retry` starts at 0, so with a limit of 3 there are up to four attempts. Whichever way they end,
// `done` is passed on or called, since the queue waits for it.
void ArfsGroup::openWithRetries(Arfs& archive, int retry, const Action& done) {
  archive.openAsync(bind([this, &archive, retry, done](bool opened) {
    if (opened) return done();
    if (retry == MAX_OPEN_RETRIES) {
      Logger::trace("[ERROR] [Arfs] retrying openAsync failed.");
      // Nothing here sets it back, so `canHandle` refuses all paths from now on, those of the
      // members that did open too.
      available_ = false;
      // Closing answers the requests that have been waiting for it.
      return archive.close(done, true);
    }
    Logger::trace("[WARN] [Arfs] retrying openAsync: {}", retry + 1);
    const Action reopen = bind([this, &archive, retry, done] {
      if (closed_) return done();
      deleteArchive(archive);
      openWithRetries(archive, retry + 1, done);
    });
    archive.close(reopen, true);
  }));
}

void ArfsGroup::open() {
  for (const Member& member : members_) member.archive->open();
}

bool ArfsGroup::canHandle(std::string_view path) const {
  const auto isExcluded = [path](const std::string& suffix) { return path.ends_with(suffix); };
  return available_ && std::ranges::none_of(exceptSuffix_, isExcluded) && Arfs::canStore(getArfs(path).name);
}

bool ArfsGroup::exists(std::string_view path) const {
  const Route route = getArfs(path);
  return route.archive.isOpened() && route.archive.exists(route.name);
}

void ArfsGroup::create(std::string_view path, Bytes bytes, Arfs::ResultCallback callback) {
  const Route route = getArfs(path);
  route.archive.create(route.name, std::move(bytes), std::move(callback));
}

void ArfsGroup::load(std::string_view path, Arfs::LoadCallback callback) {
  const Route route = getArfs(path);
  route.archive.load(route.name, std::move(callback));
}

void ArfsGroup::unlink(std::string_view path, Arfs::ResultCallback callback) {
  const Route route = getArfs(path);
  route.archive.unlink(route.name, std::move(callback));
}

void ArfsGroup::mkdir(std::string_view dirName, const Action& callback) {
  const Route route = getArfs(dirName);
  route.archive.mkdir(route.name, callback);
}

void ArfsGroup::close(Action callback) {
  closed_ = true;
  forEachArchive(bind([](Arfs& archive, const Action& done) { archive.close(done); }), std::move(callback));
}

void ArfsGroup::clearCache(Action callback) {
  Logger::trace("ArfsGroup.clearCache");
  // `dispose` wants a closed archive, so the files are deleted in the close callback. A failed
  // deletion is traced and the loop goes on.
  close(bind([this, callback = std::move(callback)] {
    for (const Member& member : members_) deleteArchive(*member.archive);
    callback();
  }));
}

// With the prefixes `img/` and the empty one, `img/a.png` becomes `a.png` in the first archive,
// while `snd/b.mp3` keeps its whole path as its name in the second.
ArfsGroup::Route ArfsGroup::getArfs(std::string_view path) const {
  const Member& member =
      *std::ranges::find_if(members_, [path](const Member& m) { return path.starts_with(m.prefix); });
  return {*member.archive, std::string(path.substr(member.prefix.size()))};
}

void ArfsGroup::forEachArchive(const Callback<void(Arfs&, const Action&)>& task, Action callback) {
  const auto queue = make<TaskQueue>();
  for (const Member& member : members_) queue->addTask(bind([&] { task(*member.archive, queue->doneCallback()); }));
  queue->startTask(bind([callback = std::move(callback)](double ratio) {
    if (ratio >= 1) callback();
  }));
}

}  // namespace vyx
