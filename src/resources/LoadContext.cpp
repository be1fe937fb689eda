/*
 * Brings one file from the package, the cache or a server to its callers. start picks a source,
 * and what arrives passes through complete, which stores files from the resource server, then
 * convert and answer. onFetchError moves on to another source or retries, while onContentError
 * deletes a bad cache copy and retries; both lead to a dialog once the retries are spent. The
 * steps continue in later callbacks, so loadFrom_, fetched_ and picture_ carry the state between
 * them.
 */
#include "resources/LoadContext.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Clock.h"
#include "base/Error.h"
#include "base/Logger.h"
#include "base/Path.h"
#include "base/StringUtil.h"
#include "net/ApplicationSettings.h"
#include "net/HttpConnector.h"
#include "platform/host/Bitmap.h"
#include "platform/host/Files.h"
#include "platform/host/Folders.h"
#include "platform/host/FrameLoop.h"
#include "resources/PictureGate.h"
#include "runtime/EngineCore.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

// Four retries follow the first try, so the fifth failure in a row asks the player.
constexpr int MAX_FETCH_RETRIES = 4;
constexpr int MAX_CONTENT_RETRIES = 3;

/// Notices a dialog that is dropped unanswered, as the waiting ones are on the way back to the title.
struct OpenQuestion : RefCounted {
  Action onDropped;
  // The dialog's callback holds the question, so dropping that callback unanswered ends up here.
  // An answer clears onDropped first.
  ~OpenQuestion() override { FrameLoop::guard(onDropped); }
};

}  // namespace

LoadContext::LoadContext(ResourceStore& store, Request request, std::optional<std::string> name,
                         Callback<void(LoadContext&)> onEnd)
    : store_(store),
      request_(std::move(request)),
      name_(std::move(name)),
      onEnd_(std::move(onEnd)),
      loadFrom_(request_.loadFrom) {}

void LoadContext::addCaller(Caller caller, bool counted) {
  if (finished_) return caller(content_);
  callbackList_.push_back({std::move(caller), counted});
}

bool LoadContext::hasCountedCaller() const {
  return std::ranges::any_of(callbackList_, &Waiting::counted);
}

LoadContext::~LoadContext() {
  releasePicture();
}

// The callers are cleared before onEnd_, so nobody is answered. onEnd_ comes last because the
// table gives up its references to the load there.
void LoadContext::onDispose() {
  releasePicture();
  if (loader_) loader_->dispose();
  fetching_ = false;
  callbackList_.clear();
  onEnd_(*this);
}

void LoadContext::start() {
  // A refused path is missing everywhere: the server is not asked for it either.
  if (!name_) return FrameLoop::post(bind(&LoadContext::showErrorDialog));
  // Each retry comes through here again, so a cache file deleted since the last try sends the load
  // on to the server.
  skipMissingSources();
  fetching_ = true;
  const std::optional<std::string> url = getURL();
  url_ = url.value_or(request_.path);
  if (!url) {
    // Posted rather than called, because onFetchError may call start again.
    FrameLoop::post(bind([this] { onFetchError("the locale leaves the folder"); }));
  } else if (request_.type == LoadType::BITMAP && loadFrom_ == LOADFROM_APPFILE) {
    // The package's pictures need no check, and are read where they are decoded.
    PictureGate::read(url_, bind(&LoadContext::onPictureRead));
  } else if (isLocal()) {
    Files::readAsync(url_, bind(&LoadContext::onRead));
  } else {
    loader_ = HttpFetch::get(url_, bind(&LoadContext::onFetched));
  }
}

// The two tests run in order, so one call can go from the package straight to the server. They
// look for the plain name, not the locale's variant; a missing variant shows up as a fetch error.
void LoadContext::skipMissingSources() {
  if (loadFrom_ == LOADFROM_APPFILE && !Files::exists(Folders::package() + "/" + *name_))
    loadFrom_ = LOADFROM_CACHEFILE;
  if (loadFrom_ == LOADFROM_CACHEFILE && !Files::exists(ResourceStore::cacheFile(*name_)))
    loadFrom_ = LOADFROM_HTTP_RESOURCE;
}

// The plain files serve "ja" and an empty locale. Once a variant has failed, retriedChangeLocale_
// keeps this load on the plain path.
bool LoadContext::usesLocaleVariant() const {
  const std::string& locale = EngineCore::getLocale();
  return !retriedChangeLocale_ && !locale.empty() && locale != "ja";
}

std::optional<std::string> LoadContext::getURL() const {
  const bool fetchesAddress = loadFrom_ == LOADFROM_HTTP_RESOURCE && ResourceStore::isAddress(request_.path);
  std::string path = fetchesAddress ? request_.path : *name_;
  // With the locale "en", "rsrc/a.png" becomes "rsrc_en/a.png".
  if (usesLocaleVariant()) path = StringUtil::replaceFirst(path, "rsrc", "rsrc_" + EngineCore::getLocale());
  if (fetchesAddress) return path;

  // Confined after the replacement, since the locale is by then part of the path and could itself
  // lead out of the folder.
  const std::optional<std::string> relative = confinePath({}, path);
  if (!relative) {
    Logger::warn("Refused a resource path that leaves its folder: {}", path);
    return std::nullopt;
  }
  if (loadFrom_ == LOADFROM_APPFILE) return Folders::package() + "/" + *relative;
  if (loadFrom_ == LOADFROM_CACHEFILE) return ResourceStore::cacheFile(*relative);
  if (loadFrom_ == LOADFROM_HTTP_RESOURCE) return ApplicationSettings::getResourceUrl(*relative);
  return HttpConnector::main().getServletResourceUrl(*relative);
}

void LoadContext::onRead(std::optional<Bytes>& bytes) {
  if (!bytes) return onFetchError("the file cannot be read");
  postCompletion(std::move(*bytes));
}

void LoadContext::onPictureRead(const Ref<Bitmap>& picture) {
  if (!picture) return onFetchError("the picture cannot be read");
  holdPicture(picture);
  // The picture is already in picture_, so there are no bytes to pass on.
  postCompletion({});
}

void LoadContext::holdPicture(const Ref<Bitmap>& picture) {
  picture_ = picture;
  pictureBytes_ = picture->pixels().size_bytes();
  PictureGate::hold(pictureBytes_);
}

void LoadContext::releasePicture() {
  // The size is swapped for zero, so a second release gives back nothing and the gate's count
  // stays right. Several paths, the destructor among them, rely on this.
  PictureGate::release(std::exchange(pictureBytes_, 0));
}

void LoadContext::decodePicture() {
  // Gives the bytes away; when convert runs again, picture_ stands in for them.
  PictureGate::decode(url_, std::exchange(fetched_, {}), bind(&LoadContext::onPictureDecoded));
}

void LoadContext::onPictureDecoded(const Ref<Bitmap>& picture) {
  if (!picture) return onContentError(Error("bad PNG: the picture does not decode"));
  holdPicture(picture);
  // The callers make their textures within the frame's budget, as for any other completion.
  EngineCore::addSequentialCallback(bind(&LoadContext::convert));
}

void LoadContext::onFetched(HttpResult& result) {
  loader_ = nullptr;
  if (result.ok()) return postCompletion(std::move(result.body));
  // A security error skips the retries and goes straight to the player; other failures may be
  // tried again.
  if (result.status != HttpResult::SECURITY_ERROR) return onFetchError(result.error);
  fetching_ = false;
  EngineCore::traceLog("loadSecurityErrorOccurred: " + url_ + " - " + result.error);
  showErrorDialog();
}

// fetching_ stays true until complete runs, so LoadTable::finishLoading still disposes a load
// whose bytes are waiting for their turn.
void LoadContext::postCompletion(Bytes bytes) {
  fetched_ = std::move(bytes);
  EngineCore::addSequentialCallback(bind(&LoadContext::complete));
}

void LoadContext::complete() {
  fetching_ = false;
  // Noted before storeCopy changes loadFrom_, so that the log can tell a corrupt cache file from a
  // bad fetch.
  readFromCache_ = loadFrom_ == LOADFROM_CACHEFILE;
  if (loadFrom_ == LOADFROM_HTTP_RESOURCE) return storeCopy();
  convert();
}

void LoadContext::storeCopy() {
  if (ArfsGroup* archives = request_.archived ? store_.archivesFor(*name_) : nullptr)
    return archives->create(*name_, fetched_, bind(&LoadContext::onStored));
  store_.createCacheFile(*name_, fetched_, bind(&LoadContext::onStored));
}

void LoadContext::onStored(bool written) {
  // The bytes are still the fetched ones, but from here they count as cached: convert validates
  // them, and a content error deletes the stored cache file.
  loadFrom_ = LOADFROM_CACHEFILE;
  // Any other load has its bytes, but the file is all that a download is for.
  if (!written && request_.type == LoadType::DOWNLOAD) return onContentError(IOError("the download cannot be stored"));
  convert();
}

// Runs twice for a picture from the cache or a server: first to validate the bytes and send them
// to the decoder, then with picture_ set to hand over the result.
void LoadContext::convert() {
  try {
    // Skipped once there is a picture, because decodePicture has used up the bytes.
    if (loadFrom_ == LOADFROM_CACHEFILE && !picture_) store_.validateFile(request_.path, fetched_);
    // A picture from the cache or the server decodes as the package's do, off the frame's thread.
    if (request_.type == LoadType::BITMAP && !picture_) return decodePicture();
    if (picture_) {
      content_ = {.bitmap = std::exchange(picture_, nullptr)};
    } else {
      content_ = LoadContent::convert(request_.type, std::exchange(fetched_, {}));
    }
    request_.check(content_.bytes);
    request_.check = nullptr;
  } catch (const std::exception& error) {
    // Another source may have a better picture than the package.
    if (request_.type == LoadType::BITMAP && loadFrom_ == LOADFROM_APPFILE) return onFetchError(error.what());
    return onContentError(error);
  }
  if (request_.type == LoadType::DOWNLOAD)
    content_.file = loadFrom_ == LOADFROM_APPFILE ? url_ : ResourceStore::cacheFile(*name_);
  if (request_.type != LoadType::GAME_SETTING) return answer();
  // The unpacked master data becomes the local copy, and the callers are answered after the store
  // has reported back.
  store_.createCacheFile(std::string(LOCAL_SETTING_PATH), content_.bytes, bind(&LoadContext::answer));
}

void LoadContext::answer() {
  finished_ = !request_.verified;
  if (request_.verified) {
    judging_ = callbackList_;
    // answer clears content_ at its end, which drops the load's own copy of the verdict. If it
    // were kept, the last copy would not go and silence could not count as sound.
    content_.verdict = FileVerdict(bind(&LoadContext::onSound), bind(&LoadContext::onDamaged));
  }
  while (!callbackList_.empty()) {
    // Taken off the list before the call, so that a caller may add to the list or dispose the
    // load, which empties it.
    const Caller caller = std::move(callbackList_.front().caller);
    callbackList_.pop_front();
    FrameLoop::guard([&] { caller(content_); });
  }
  // Its callers have made what they wanted of the picture.
  content_.bitmap = nullptr;
  releasePicture();
  if (finished_) return onEnd_(*this);
  // A new answer is made of a new fetch.
  content_ = {};
}

void LoadContext::onSound() {
  judging_.clear();
  finished_ = true;
  onEnd_(*this);
}

void LoadContext::onDamaged(const std::string& why) {
  // Those who were answered wait again, and the retry answers them anew.
  callbackList_ = std::exchange(judging_, {});
  onContentError(Error(why));
}

void LoadContext::onFetchError(const std::string& failure) {
  fetching_ = false;
  picture_ = nullptr;
  releasePicture();
  if (usesLocaleVariant()) {
    Logger::debug("!!! not found english resource. : {} - {}", Clock::millis(), url_);
    retriedChangeLocale_ = true;
    retryCount_ = 0;
    // The plain path starts over from the package with fresh retries; a servlet file exists only
    // on its server, so its source stays.
    if (loadFrom_ != LOADFROM_HTTP_SERVLET) loadFrom_ = LOADFROM_APPFILE;
    return start();
  }
  EngineCore::traceLog(fmt::format("loadErrorOccurred: {} - {} - {} - {} - {}", retryCount_, Clock::millis(), url_,
                                   isLocal() ? "file" : "GET", failure));
  if (!isLocal()) return retryOrAsk(MAX_FETCH_RETRIES);
  // Moving from one local source to the next does not use up a retry.
  loadFrom_ = loadFrom_ == LOADFROM_APPFILE ? LOADFROM_CACHEFILE : LOADFROM_HTTP_RESOURCE;
  start();
}

void LoadContext::onContentError(const std::exception& error) {
  picture_ = nullptr;
  releasePicture();
  const std::string& path = request_.path;
  EngineCore::traceLog(error, readFromCache_ ? "cache file corruption " + path
                                             : fmt::format("load error: {}, {}, {}", path, int{loadFrom_}, url_));
  // Must come before the retry: with the file gone, skipMissingSources turns to the server instead
  // of reading the same bytes again.
  if (loadFrom_ == LOADFROM_CACHEFILE) store_.deleteCacheFile(*name_);
  retryOrAsk(MAX_CONTENT_RETRIES);
}

void LoadContext::retryOrAsk(int maxRetries) {
  // Fetch and content failures share one count. After three failed fetches, a single content error
  // already asks the player.
  if (retryCount_ >= maxRetries) return showErrorDialog();
  ++retryCount_;
  start();
}

void LoadContext::showErrorDialog() {
  asking_ = true;
  const auto question = make<OpenQuestion>();
  question->onDropped = bind([this] { dispose(); });
  const auto onChoice = [this, question](int button) {
    // Cleared first, or letting go of the question after the answer would dispose a load that is
    // being retried.
    question->onDropped = nullptr;
    asking_ = false;
    retryCount_ = 0;
    if (button == DialogTypes::RESULT_POSITIVE) return start();
    dispose();
    Shell::get().recoverScene();
  };
  Shell::get().showMessage(DialogTypes::TYPE_CONNECTION_ERROR,
                           Shell::get().getUIText("message.connection.error.download"), bind(onChoice));
}

}  // namespace vyx
