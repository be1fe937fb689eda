/*
 * Answers requests for files from the archives, from a load already under way or finished, or from
 * a new LoadContext. load tries the archives first, and a miss or a damaged copy falls through to
 * joinOrStart. contextMap_ lets later callers share a load by path and type, while running_ holds
 * the loads that have not ended, pictures included. onLoadEnd keeps both in step.
 */
#include "resources/LoadTable.h"

#include <algorithm>

#include "base/Logger.h"
#include "platform/host/Bitmap.h"
#include "platform/host/FrameLoop.h"
#include "resources/PictureGate.h"

namespace vyx {

void LoadTable::load(LoadContext::Request request, LoadContext::Caller caller) {
  std::optional<std::string> name = ResourceStore::nameOf(request.path);
  // A refused path has no name and skips the archives; its load then goes to the error dialog.
  ArfsGroup* archives = name && request.archived ? store.archivesFor(*name) : nullptr;
  if (!archives) return joinOrStart(std::move(request), std::move(name), std::move(caller));

  archives->load(*name, bind([this, request, name = *name, caller](std::optional<Bytes>& hit) {
    if (hit && answerFromArchive(request, name, std::move(*hit), caller)) return;
    // The bad copy goes before the new load starts, because that load may store a fresh one under
    // the same name.
    if (hit) dropFromArchive(name);
    joinOrStart(request, name, caller);
  }));
}

bool LoadTable::answerFromArchive(const LoadContext::Request& request, const std::string& name, Bytes bytes,
                                  const LoadContext::Caller& caller) {
  try {
    store.validateFile(request.path, bytes);
    if (request.type == LoadType::BITMAP) {
      answerPictureFromArchive(request, name, std::move(bytes), caller);
      // True only means that the picture is on its way. Should it fail to decode, the callback
      // drops the copy and starts the load itself.
      return true;
    }
    LoadContent content = LoadContent::convert(request.type, std::move(bytes));
    request.check(content.bytes);
    // A copy that its reader finds damaged later counts as a miss then.
    if (request.verified) {
      // No LoadContext stands behind an archived answer, so a sound verdict has nothing to do. A
      // refusal makes the caller hear again, from a load.
      content.verdict = FileVerdict({}, bind([this, request, name, caller](const std::string& why) {
                                      Logger::trace("The archived copy of {} is dropped: {}", request.path, why);
                                      dropFromArchive(name);
                                      joinOrStart(request, name, caller);
                                    }));
    }
    caller(content);
    return true;
  } catch (const std::exception& error) {
    Logger::trace("The archived copy of {} is dropped: {}", request.path, error);
    return false;
  }
}

void LoadTable::answerPictureFromArchive(const LoadContext::Request& request, const std::string& name, Bytes bytes,
                                         const LoadContext::Caller& caller) {
  // Decoded as every picture is, off the frame's thread; one that does not decode is a miss.
  const auto decoded = [this, request, name, caller](const Ref<Bitmap>& picture) {
    if (!picture) {
      Logger::trace("The archived copy of {} is dropped: it does not decode", request.path);
      dropFromArchive(name);
      return joinOrStart(request, name, caller);
    }
    const std::size_t size = picture->pixels().size_bytes();
    // The pixels count against the gate for as long as the caller works on them.
    PictureGate::hold(size);
    // A picture that decodes is sound, whatever its caller does.
    FrameLoop::guard([&] { caller({.bitmap = picture}); });
    PictureGate::release(size);
  };
  PictureGate::decode(name, std::move(bytes), bind(decoded));
}

void LoadTable::dropFromArchive(const std::string& name) {
  if (ArfsGroup* holder = store.archivesFor(name)) holder->unlink(name);
}

// Passes over both the archives and contextMap_. A kept load replaces the entry under its key, so
// later callers join the new one.
void LoadTable::loadAnew(LoadContext::Request request, LoadContext::Caller caller) {
  std::optional<std::string> name = ResourceStore::nameOf(request.path);
  start(std::move(request), std::move(name), std::move(caller));
}

void LoadTable::joinOrStart(LoadContext::Request request, std::optional<std::string> name, LoadContext::Caller caller) {
  // The type is part of the key: one path wanted as XML and as bytes makes two loads. A caller
  // that joins brings only its counted flag; the check and source of the first request stand.
  const auto found = contextMap_.find({request.path, request.type});
  if (found != contextMap_.end()) return found->second->addCaller(std::move(caller), request.counted);
  start(std::move(request), std::move(name), std::move(caller));
}

void LoadTable::start(LoadContext::Request request, std::optional<std::string> name, LoadContext::Caller caller) {
  const auto load = make<LoadContext>(store, request, std::move(name), bind(&LoadTable::onLoadEnd));
  // The caller is in place before the start, so that there is somebody to answer and isLoading
  // counts the load.
  load->addCaller(std::move(caller), request.counted);
  running_.insert(load);
  // Pixels belong to their caller, and nobody asks twice for one version of the master data.
  if (request.type != LoadType::BITMAP && request.type != LoadType::GAME_SETTING && request.kept)
    contextMap_[{std::move(request.path), request.type}] = load;
  load->start();
}

void LoadTable::onLoadEnd(LoadContext& load) {
  running_.erase(&load);
  const auto found = contextMap_.find({load.request().path, load.request().type});
  // A load that ended well stays in the map to answer later callers. The comparison keeps a
  // disposed load from removing a newer one that loadAnew put under the same key.
  if (load.isDisposed() && found != contextMap_.end() && found->second == &load) contextMap_.erase(found);
}

bool LoadTable::isLoading() const {
  return std::ranges::any_of(running_, [](const Ref<LoadContext>& load) { return load->hasCountedCaller(); });
}

// Leaves out loads that wait for the player's choice, which isLoading still counts.
bool LoadTable::isLoadingUnasked() const {
  return std::ranges::any_of(
      running_, [](const Ref<LoadContext>& load) { return !load->isAsking() && load->hasCountedCaller(); });
}

void LoadTable::finishLoading() {
  // Moving the map away first matters: dispose calls onLoadEnd, which erases from contextMap_ and
  // so cannot disturb the loop over lastContextMap_. The loads of the round before are let go
  // here.
  lastContextMap_ = std::exchange(contextMap_, {});
  for (const auto& [key, load] : lastContextMap_) {
    // Loads that wait for a verdict or for the player are not fetching and carry on.
    if (load->isFetching()) load->dispose();
  }
}

}  // namespace vyx
