/*
 * Serves create, load and unlink requests on one archive file, in the order they were made.
 * `enqueue` queues them, `serve` runs them one by one and `answer` tells their callers. In async
 * mode the work is spread over frames by the bytes moved; in sync mode it is done within the call.
 * `busy_` keeps a second `serve` from starting, and `epoch_` cancels steps left over from before a
 * `close`.
 */
#include "resources/archive/Arfs.h"

#include "base/Logger.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "resources/archive/Volume.h"

namespace vyx {
namespace {

// Queued requests are served back to back until they have moved this much; the rest wait for the next frame.
constexpr std::size_t BYTES_PER_FRAME = std::size_t{512} * 1024;

int sequence = 0;

}  // namespace

Arfs::Arfs(std::string baseFileName, std::string comment, bool useCacheDir)
    : baseFileName_(std::move(baseFileName)),
      comment_(std::move(comment)),
      useCacheDir_(useCacheDir),
      tracePrefix_("[ARFS-" + textForm(++sequence) + "] ") {}

Arfs::~Arfs() = default;

// Runs the step from the frame loop, keeping the archive alive until then. `close` raises the
// epoch, so a step posted before it finds another number and does nothing.
template <class F>
void Arfs::later(F step) {
  FrameLoop::post(bindStatic([self = Ref(this), epoch = epoch_, step = std::move(step)] {
    if (self->epoch_ == epoch) step();
  }));
}

void Arfs::openAsync(ResultCallback callback) {
  // Marks the archive opened and busy at once, so requests made before the volume exists are
  // queued and not refused.
  beginOpen(true);
  later([this, callback = std::move(callback)] { finishOpen(callback); });
}

void Arfs::open() {
  beginOpen(false);
  volume_ = std::make_unique<arfs::Volume>(file(), comment_, tracePrefix_);
  busy_ = false;
}

void Arfs::beginOpen(bool asyncMode) {
  if (opened_) throw IOError(std::string("already opened as ") + (asyncMode_ ? "async mode" : "sync mode"));
  asyncMode_ = asyncMode;
  opened_ = busy_ = true;
}

void Arfs::finishOpen(const ResultCallback& callback) {
  try {
    volume_ = std::make_unique<arfs::Volume>(file(), comment_, tracePrefix_);
  } catch (const std::exception& error) {
    netTrace(std::string("[ERROR] [Arfs] setup ") + error.what());
  }
  FrameLoop::guard([&] { callback(volume_ != nullptr); });
  // Tested after the callback, which may have closed the archive. Without a volume `busy_` stays
  // set, so requests wait in the queue until `close` answers them.
  if (volume_) serve(BYTES_PER_FRAME);
}

bool Arfs::canStore(std::string_view name) {
  return name.size() <= arfs::DirEntry::MAX_PATH_LENGTH;
}

bool Arfs::exists(std::string_view name) const {
  requireOpened();
  // False while the volume is still being opened, even for a name it holds.
  return volume_ && volume_->exists(name);
}

void Arfs::create(std::string name, Bytes bytes, ResultCallback callback) {
  enqueue(
      {.kind = Request::CREATE, .name = std::move(name), .bytes = std::move(bytes), .onResult = std::move(callback)});
}

void Arfs::load(std::string name, LoadCallback callback) {
  enqueue({.kind = Request::LOAD, .name = std::move(name), .onLoad = std::move(callback)});
}

void Arfs::unlink(std::string name, ResultCallback callback) {
  enqueue({.kind = Request::UNLINK, .name = std::move(name), .onResult = std::move(callback)});
}

void Arfs::enqueue(Request request) {
  requireOpened();
  processQueue_.push_back(std::move(request));
  // With a budget of 0 in async mode, a request that moves bytes is answered in a later frame, but
  // one for a missing name is answered before this returns.
  if (!busy_) serve(0);
}

void Arfs::serve(std::size_t budget) {
  // A callback may drop the archive, or close it.
  const Ref<Arfs> self = this;
  // A callback that makes another request then only adds to the queue, and the loop below picks it
  // up.
  busy_ = true;
  while (!closing_ && !processQueue_.empty()) {
    running_ = std::move(processQueue_.front());
    processQueue_.pop_front();
    const std::size_t cost = run(*running_);
    // The work is already done here; only its answer waits. Leaving block overhead aside, of two
    // 300 KiB loads the first leaves 212 KiB of 512, so the second is answered next frame, with a
    // fresh budget for what follows.
    if (asyncMode_ && cost > budget) {
      return later([this] {
        answerRunning();
        serve(BYTES_PER_FRAME);
      });
    }
    // Sync mode gets here with a cost above the budget, and a plain subtraction would wrap around.
    budget -= std::min(cost, budget);
    answerRunning();
  }
  busy_ = closing_;
}

/// Returns about how many bytes were moved: none when the directory alone had the answer.
std::size_t Arfs::run(Request& request) {
  // A missing name is no error: a load is answered without bytes and an unlink with false.
  if (request.kind != Request::CREATE && !volume_->exists(request.name)) return 0;
  try {
    if (request.kind == Request::CREATE) volume_->create(request.name, request.bytes.value());
    if (request.kind == Request::LOAD) request.bytes = volume_->load(request.name);
    if (request.kind == Request::UNLINK) volume_->unlink(request.name);
    request.result = true;
  } catch (const std::exception& error) {
    netTrace(std::string("[Arfs]: onIOError: ") + error.what());
    if (request.kind == Request::LOAD) netTrace("_load got null buff, path=" + request.name);
  }
  return arfs::BLKSIZE + (request.bytes ? request.bytes->size() : 0);
}

void Arfs::answerRunning() {
  // Emptied before the callback runs, so a callback that closes the archive does not get its
  // request answered twice.
  if (std::optional<Request> request = std::exchange(running_, std::nullopt)) answer(*request);
}

void Arfs::answer(Request& request) {
  FrameLoop::guard(
      [&] { request.kind == Request::LOAD ? request.onLoad(request.bytes) : request.onResult(request.result); });
}

void Arfs::cancelQueued() {
  for (Request& request : std::exchange(processQueue_, {})) {
    // A cancelled unlink reports success, a create failure, and a load gets no bytes.
    request.result = request.kind == Request::UNLINK;
    answer(request);
  }
}

void Arfs::close(Action callback, bool dontSave) {
  if (!opened_) return callback();
  if (closing_) return FrameLoop::post(std::move(callback));
  closing_ = busy_ = true;
  // Raised before the step below is posted, so that step carries the new number and runs, while
  // earlier ones are dropped.
  ++epoch_;
  later([this, callback = std::move(callback)] {
    // Still open meanwhile: the caller of a cancelled request may make another.
    while (!processQueue_.empty()) cancelQueued();
    opened_ = closing_ = busy_ = false;
    callback();
  });
  try {
    if (volume_ && !dontSave) volume_->save();
  } catch (const std::exception& error) {
    netTrace(std::string("[Arfs]: onIOError: ") + error.what());
  }
  volume_.reset();
  // The running request has already been carried out, so it gets its real result; those still
  // queued are cancelled.
  answerRunning();
  cancelQueued();
}

void Arfs::dispose() {
  netTrace("Arfs.dispose");
  if (opened_) throw IOError("can not dispose archive file opened !");
  if (Files::remove(file())) netTrace("delete basefile. " + file());
}

std::string Arfs::file() const {
  return (useCacheDir_ ? Folders::cache() : Folders::storage()) + "/" + baseFileName_;
}

void Arfs::requireOpened() const {
  if (!opened_) throw IOError("Arfs not opened");
}

void Arfs::netTrace(const std::string& line) const {
  Logger::trace("{}{}", tracePrefix_, line);
}

}  // namespace vyx
