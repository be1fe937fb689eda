#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/Bytes.h"
#include "base/Callback.h"

namespace vyx {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
  /// An I/O error: no connection, a broken one, the idle time-out, or a status outside 200 to 299.
  /// A security error: a certificate that is not trusted, or a URL that is neither http nor https.
  enum Status { OK, IO_ERROR, SECURITY_ERROR };

  Status status = OK;
  std::string error;
  Bytes body;
  /// Where the body came from, after any redirection.
  std::string url;

  bool ok() const { return status == OK; }
};

/// One HTTP or HTTPS exchange, never cached. The callback runs once, from a later poll of the frame loop, and may take
/// the body away. Hold the fetch: disposing or dropping it aborts it without a call.
class HttpFetch : public Object {
public:
  using Completion = Callback<void(HttpResult&)>;

  /// Milliseconds of `Clock` without any data after which a fetch fails.
  static constexpr std::int64_t IDLE_TIMEOUT = 15000;

  static Ref<HttpFetch> get(const std::string& url, Completion completion);
  /// Posts the fields URL-encoded.
  static Ref<HttpFetch> post(const std::string& url, const FormFields& form, Completion completion);

  explicit HttpFetch(Completion completion);
  ~HttpFetch() override;

  /// Until the callback is called or the fetch disposed.
  bool isPending() const { return static_cast<bool>(completion_); }

protected:
  void onDispose() override;

private:
  class Transfer;

  static void pollAll();
  void start(const std::string& url, const FormFields* form);
  void stop();
  void finish();

  Completion completion_;
  std::unique_ptr<Transfer> transfer_;
};

}  // namespace vyx
