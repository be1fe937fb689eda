#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/host/network/HttpFetch.h"
#include "resources/LoadContent.h"
#include "resources/ResourceStore.h"

namespace vyx {

/// One load on its way down the sources: it fetches, stores, checks and converts a file, retries what fails, and asks
/// the player when the retries are spent. Disposing cancels it, and nobody is answered.
class LoadContext final : public Object {
public:
  static constexpr std::string_view LOCAL_SETTING_PATH = "setting/setting.dat.0";

  enum Source { LOADFROM_APPFILE, LOADFROM_CACHEFILE, LOADFROM_HTTP_RESOURCE, LOADFROM_HTTP_SERVLET };
  using Caller = Callback<void(const LoadContent&)>;

  struct Request {
    std::string path;
    LoadType type;
    Source loadFrom = LOADFROM_APPFILE;
    /// Whether the archives are searched for it. What is not is stored as a cache file, where it will be found.
    bool archived = false;
    /// Whether its caller counts as loading.
    bool counted = true;
    /// Throws for the bytes of a damaged byte file.
    Callback<void(const Bytes&)> check;
    /// Whether a byte file is kept for the next caller. A picture's file, which its caller decodes, is not.
    bool kept = true;
    /// Whether the callers decode the file later and give their verdict on it. The load is over only once they have.
    bool verified = false;
  };

  /// `name` is the path's `ResourceStore::nameOf`. `onEnd` is told when the load has answered or is disposed.
  LoadContext(ResourceStore& store, Request request, std::optional<std::string> name,
              Callback<void(LoadContext&)> onEnd);

  void start();
  /// A finished load answers at once.
  void addCaller(Caller caller, bool counted);

  const Request& request() const { return request_; }
  bool isFetching() const { return fetching_; }
  bool hasCountedCaller() const;
  /// Waits for the player to choose between another try and the title.
  bool isAsking() const { return asking_; }

protected:
  ~LoadContext() override;
  void onDispose() override;

private:
  struct Waiting {
    Caller caller;
    bool counted;
  };

  bool isLocal() const { return loadFrom_ <= LOADFROM_CACHEFILE; }
  bool usesLocaleVariant() const;
  void skipMissingSources();
  std::optional<std::string> getURL() const;
  void onRead(std::optional<Bytes>& bytes);
  void onPictureRead(const Ref<Bitmap>& picture);
  void holdPicture(const Ref<Bitmap>& picture);
  /// Lets the next pictures be decoded once this one is no longer waiting.
  void releasePicture();
  void decodePicture();
  void onPictureDecoded(const Ref<Bitmap>& picture);
  void onFetched(HttpResult& result);
  void postCompletion(Bytes bytes);
  void complete();
  void storeCopy();
  void onStored(bool written);
  void convert();
  void answer();
  void onSound();
  void onDamaged(const std::string& why);

  void onFetchError(const std::string& failure);
  void onContentError(const std::exception& error);
  void retryOrAsk(int maxRetries);
  void showErrorDialog();

  ResourceStore& store_;
  Request request_;
  std::optional<std::string> name_;
  Callback<void(LoadContext&)> onEnd_;
  std::deque<Waiting> callbackList_;
  /// Those answered who have still to give their verdict; they are answered again should the file be damaged.
  std::deque<Waiting> judging_;

  Source loadFrom_;
  int retryCount_ = 0;
  bool retriedChangeLocale_ = false;
  bool fetching_ = false;
  bool readFromCache_ = false;
  bool finished_ = false;
  bool asking_ = false;
  std::string url_;
  Ref<HttpFetch> loader_;
  Bytes fetched_;
  /// The picture decoded on the way, while it waits to be handed over.
  Ref<Bitmap> picture_;
  /// The size of `picture_` while it counts as waiting.
  std::size_t pictureBytes_ = 0;
  LoadContent content_;
};

}  // namespace vyx
