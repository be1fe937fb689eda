#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

namespace arfs {
class Volume;
}

/// A block archive: named files inside one file. It serves one request at a time, in order, and keeps itself alive
/// until they are answered, so make it with `make`. Requests throw unless it is open or opening.
class Arfs final : public RefCounted {
public:
  using ResultCallback = Callback<void(bool succeeded)>;
  /// None for a name that is absent or unreadable. The bytes may be taken away.
  using LoadCallback = Callback<void(std::optional<Bytes>&)>;

  /// The file lies in the cache folder, or else in the storage folder. `comment` labels a new archive.
  Arfs(std::string baseFileName, std::string comment, bool useCacheDir = true);
  ~Arfs() override;

  /// Makes the file when it is missing. After a failure, requests wait until `close`: close without saving, `dispose`
  /// and open again.
  void openAsync(ResultCallback callback = {});
  /// Throws when it fails. From then on requests are answered inside their call.
  void open();
  bool isOpened() const { return opened_; }

  /// Whether a name is short enough to be stored.
  static bool canStore(std::string_view name);
  /// False until the open has finished.
  bool exists(std::string_view name) const;
  /// Replaces a file of the same name.
  void create(std::string name, Bytes bytes, ResultCallback callback = {});
  void load(std::string name, LoadCallback callback);
  /// Answers false for a name that is absent.
  void unlink(std::string name, ResultCallback callback = {});
  /// An archive has no folders: this does nothing.
  void mkdir(std::string_view /*name*/, const Action& /*callback*/) {}

  /// The running request gets its answer. Queued ones are cancelled: a load gets none, a create false, an unlink true.
  /// An open that has not finished is never answered.
  void close(Action callback = {}, bool dontSave = false);
  /// Deletes the file of a closed archive.
  void dispose();

private:
  struct Request {
    enum Kind { CREATE, LOAD, UNLINK };

    Kind kind;
    std::string name;
    std::optional<Bytes> bytes;
    ResultCallback onResult;
    LoadCallback onLoad;
    bool result = false;
  };

  std::string file() const;
  void requireOpened() const;
  void beginOpen(bool asyncMode);
  void finishOpen(const ResultCallback& callback);
  void enqueue(Request request);
  void serve(std::size_t budget);
  std::size_t run(Request& request);
  void answerRunning();
  void cancelQueued();
  static void answer(Request& request);
  template <class F>
  void later(F step);
  void netTrace(const std::string& line) const;

  std::string baseFileName_;
  std::string comment_;
  bool useCacheDir_;
  std::string tracePrefix_;
  bool asyncMode_ = true;
  bool opened_ = false;
  bool closing_ = false;
  /// Set while the archive opens or closes, and while a request runs or is being answered.
  bool busy_ = false;
  /// Raised by a close, which thereby voids the steps that were posted before it.
  int epoch_ = 0;
  std::unique_ptr<arfs::Volume> volume_;
  std::optional<Request> running_;
  std::deque<Request> processQueue_;
};

}  // namespace vyx
