/*
 * Runs HTTP transfers on one shared curl multi handle without blocking the frame loop. `start`
 * makes a transfer and lists its fetch as running; `pollAll` then advances all transfers together
 * and finishes those that are over. The outcome is posted to the frame loop, so the caller's code
 * does not run while the list is being walked. Curl's callbacks gather the body and push back the
 * idle time-out.
 */
#include "platform/host/network/HttpFetch.h"

#include <curl/curl.h>

#include <array>

#include "base/Clock.h"
#include "base/Error.h"
#include "platform/host/FrameLoop.h"
#include "platform/host/network/TlsTrust.h"
#include "platform/host/network/Url.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_BODY_SIZE = std::size_t{256} << 20;
constexpr long MAX_REDIRECTS = 5;

struct State {
  State() {
    // The global set-up has to succeed before any handle is made.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
    if (!multi) throw Error("the HTTP client could not start");
  }

  CURLM* multi = nullptr;
  // Plain pointers: a fetch must take itself out through `stop` before it goes.
  std::vector<HttpFetch*> running;
  Action poller;
};

State& state() {
  return runLong<State>();
}

// The fields a = "1 2" and b = "x&y" give "a=1%202&b=x%26y".
std::string encodeForm(const FormFields& form) {
  std::string body;
  for (const auto& [name, value] : form)
    body += (body.empty() ? "" : "&") + Url::escape(name) + "=" + Url::escape(value);
  return body;
}

// An unsupported protocol also covers a redirection from https to http, which `setAddress`
// forbids.
bool isSecurityError(CURLcode code) {
  return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CACERT_BADFILE ||
         code == CURLE_UNSUPPORTED_PROTOCOL;
}

}  // namespace

class HttpFetch::Transfer {
public:
  Transfer(const std::string& url, const FormFields* form) : easy_(curl_easy_init()) {
    if (!easy_) throw Error("an HTTP transfer could not be made");
    setAddress(url);
    setReceivers();
    // Curl copies the form, so the temporary string may go. Only a GET follows redirections; a
    // POST that is answered with one ends as an I/O error, its status being outside 200 to 299.
    if (form) {
      set(CURLOPT_COPYPOSTFIELDS, encodeForm(*form).c_str());
    } else {
      set(CURLOPT_FOLLOWLOCATION, 1L);
      set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    }
    curl_multi_add_handle(state().multi, easy_);
  }

  // Curl holds the address of this object and of its message buffer, so it must stay where it was
  // made.
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    // Curl wants a handle taken out of the multi handle before it is cleaned up.
    curl_multi_remove_handle(state().multi, easy_);
    curl_easy_cleanup(easy_);
  }

  // Only records each result. The transfers are finished later by `pollAll`, so no handle is
  // removed while curl's messages are being read.
  static void advanceAll() {
    int count = 0;
    curl_multi_perform(state().multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(state().multi, &count)) {
      void* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      static_cast<Transfer*>(transfer)->code_ = message->data.result;
    }
  }

  // This asks whether there is a code at all, so CURLE_OK, which is 0, counts as over too. The
  // idle time starts at construction and therefore covers the connecting as well.
  bool isOver() const { return code_ || Clock::millis() - lastData_ >= IDLE_TIMEOUT; }

  // To be called once, as it moves the body out. No code means that the idle time-out ended the
  // transfer.
  HttpResult takeResult() {
    if (!code_) return {HttpResult::IO_ERROR, "no data for too long"};
    if (*code_ != CURLE_OK) {
      return {isSecurityError(*code_) ? HttpResult::SECURITY_ERROR : HttpResult::IO_ERROR,
              message_[0] ? message_.data() : curl_easy_strerror(*code_)};
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    // Whole division keeps the first digit: 204 gives 2 and passes, 304 gives 3 and fails.
    if (status / 100 != 2) return {HttpResult::IO_ERROR, "HTTP status " + std::to_string(status)};
    const char* url = nullptr;
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
    return {HttpResult::OK, {}, std::move(body_), url ? url : ""};
  }

private:
  template <class T>
  void set(CURLoption option, T value) {
    curl_easy_setopt(easy_, option, value);
  }

  void setAddress(const std::string& url) {
    set(CURLOPT_URL, url.c_str());
    // A server names the resource area, and must not be able to name a local file.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
    // An empty proxy overrides one set in the environment, which could not reach this machine's
    // own loopback address.
    if (const auto parts = Url::parse(url); parts && parts->isLoopback()) set(CURLOPT_PROXY, "");
    // The directory is cleared as well, or curl could still accept authorities from its default
    // one.
    if (const std::string& file = TlsTrust::get().authoritiesFile; !file.empty()) {
      set(CURLOPT_CAINFO, file.c_str());
      set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
    set(CURLOPT_NOSIGNAL, 1L);
    // An abort would otherwise hold up the frame until a name look-up ends.
    set(CURLOPT_QUICK_EXIT, 1L);
  }

  void setReceivers() {
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_ERRORBUFFER, message_.data());
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_HEADERFUNCTION, &onHeader);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_WRITEFUNCTION, &onBody);
  }

  static std::size_t onHeader(char* /*data*/, std::size_t /*one*/, std::size_t size, void* transfer) {
    static_cast<Transfer*>(transfer)->lastData_ = Clock::millis();
    FrameLoop::noteIoProgress();
    return size;
  }

  static std::size_t onBody(char* data, std::size_t /*one*/, std::size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than were offered makes curl fail the transfer with a write error,
    // reported as an I/O error.
    if (self.body_.size() + size > MAX_BODY_SIZE) return 0;
    const ByteView bytes = asBytes({data, size});
    self.body_.insert(self.body_.end(), bytes.begin(), bytes.end());
    self.lastData_ = Clock::millis();
    FrameLoop::noteIoProgress();
    return size;
  }

  CURL* easy_;
  std::array<char, CURL_ERROR_SIZE> message_{};
  std::optional<CURLcode> code_;
  std::int64_t lastData_ = Clock::millis();
  Bytes body_;
};

Ref<HttpFetch> HttpFetch::get(const std::string& url, Completion completion) {
  auto fetch = make<HttpFetch>(std::move(completion));
  fetch->start(url, nullptr);
  return fetch;
}

Ref<HttpFetch> HttpFetch::post(const std::string& url, const FormFields& form, Completion completion) {
  auto fetch = make<HttpFetch>(std::move(completion));
  fetch->start(url, &form);
  return fetch;
}

HttpFetch::HttpFetch(Completion completion) : completion_(std::move(completion)) {}

HttpFetch::~HttpFetch() {
  stop();
}

void HttpFetch::onDispose() {
  stop();
  // Frees what the callback holds and makes `isPending` false.
  completion_ = nullptr;
  Object::onDispose();
}

void HttpFetch::start(const std::string& url, const FormFields* form) {
  // The poller is added with the first fetch and stays; with nothing running it returns at once.
  if (!state().poller) {
    state().poller = bindStatic(&HttpFetch::pollAll);
    FrameLoop::addPoller(state().poller);
  }
  transfer_ = std::make_unique<Transfer>(url, form);
  state().running.push_back(this);
}

// May be called repeatedly: without a transfer the fetch is no longer in the list.
void HttpFetch::stop() {
  if (transfer_) std::erase(state().running, this);
  transfer_.reset();
}

void HttpFetch::pollAll() {
  std::vector<HttpFetch*>& running = state().running;
  if (running.empty()) return;
  Transfer::advanceAll();
  for (std::size_t i = 0; i < running.size();) {
    if (running[i]->transfer_->isOver()) {
      FrameLoop::noteIoProgress();
      // `finish` erases this entry, so the index stays: with B over in A, B, C, index 1 holds C
      // next.
      running[i]->finish();
    } else {
      ++i;
    }
  }
  if (!running.empty()) FrameLoop::expectIo();
}

void HttpFetch::finish() {
  // The result is taken before `stop` destroys the transfer. The callback is emptied before it is
  // called, so `isPending` is already false inside it.
  FrameLoop::post(bind([this, result = transfer_->takeResult()]() mutable { std::exchange(completion_, {})(result); }));
  stop();
}

}  // namespace vyx
