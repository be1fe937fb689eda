#pragma once

#include <vector>

#include "base/TaskQueue.h"
#include "resources/archive/Arfs.h"

namespace vyx {

/// One archive for each of some folders and one for all other paths, in the folder `baseDirName` of the cache.
class ArfsGroup final : public Object {
public:
  static constexpr std::string_view OTHERS = "others";

  ArfsGroup(const std::string& baseDirName, std::vector<std::string> dirNames,
            std::vector<std::string> exceptSuffix = {});

  /// An archive that does not open is deleted and made anew. After three such retries the group is off for good.
  void openAsync(Action callback = {});
  /// Blocks, and throws in place of retrying.
  void open();

  /// False while the group is off, for an excluded suffix, and for a name that is too long for its archive.
  bool canHandle(std::string_view path) const;
  bool exists(std::string_view path) const;
  void create(std::string_view path, Bytes bytes, Arfs::ResultCallback callback = {});
  void load(std::string_view path, Arfs::LoadCallback callback);
  void unlink(std::string_view path, Arfs::ResultCallback callback = {});
  void mkdir(std::string_view dirName, const Action& callback);

  void close(Action callback);
  /// Closes the archives and deletes their files.
  void clearCache(Action callback = {});

private:
  struct Member {
    /// Empty for the archive of all other paths.
    std::string prefix;
    Ref<Arfs> archive;
  };
  struct Route {
    Arfs& archive;
    std::string name;
  };

  Route getArfs(std::string_view path) const;
  void forEachArchive(const Callback<void(Arfs&, const Action& done)>& task, Action callback);
  void openWithRetries(Arfs& archive, int retry, const Action& done);

  /// The longest prefix first.
  std::vector<Member> members_;
  std::vector<std::string> exceptSuffix_;
  bool available_ = true;
  /// From a close until the next open, so that no retry reopens an archive behind its back.
  bool closed_ = false;
};

}  // namespace vyx
