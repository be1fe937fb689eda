#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/RequestChannel.h"
#include "net/ServerUrls.h"

namespace vyx {

/// The client's one session with the game server.
///
/// A callback runs only for an answer. A refusal by the server, a malformed answer and an exception from the callback
/// all end in a dialog and on the title, unless the request was sent in place.
class HttpConnector : public ServerUrls {
public:
  using AnswerCallback = RequestChannel::AnswerCallback;

  static HttpConnector& main();

  /// Waits its turn, goes again after 7 s without an answer, and asks the player after 18 s. With `forwardTitle` a
  /// failure in transport leads to the title instead. Throws before the first login.
  void sendRequest(const Ref<Packet>& packet, AnswerCallback callback = {}, bool forwardTitle = false);
  /// For a request made while the screen goes on without its answer, as a battle does: a refusal, an answer that
  /// cannot be read and an exception from the callback are told in their dialog, and the screen stays. A closed
  /// session and a maintenance still end on the title.
  void sendRequestInPlace(const Ref<Packet>& packet, AnswerCallback callback);
  /// Drops every request, the waiting ones too. Whether one was in flight.
  bool cancel() { return channel_.cancel(); }
  bool isResponseWaiting() const { return channel_.isBusy(); }
  /// The one handler of extras: it gets each in turn, after the answer's callback.
  void setExtraResponseCallback(AnswerCallback func) { channel_.setExtraCallback(std::move(func)); }

  // These four never wait: while another request is in flight they are refused.

  /// Follows redirects and falls back to the numbered hosts. The callback gets the server's master-data version.
  /// A login that fails or is refused releases the default loading key.
  void login(Callback<void(int version)> callback, std::string idfv, bool noRedirect = false);
  /// Asks for a new device id. `onFailure` follows when `retryMax` fallback hosts have failed too, or a busy channel at
  /// once.
  void generateUiid(Callback<void(const std::string& deviceId)> callback, int retryMax = 4, Action onFailure = {});
  /// The answer is an array: the result code, and on success the new device id.
  /// `onFailure` follows a failure in transport, or a busy channel at once.
  void useTakeoverCode(const std::string& code, const std::string& passwd, const std::string& uiid,
                       AnswerCallback callback, Action onFailure = {});
  void requestDirectWithoutLogin(const std::string& param, AnswerCallback callback, Action onFailure = {});

  /// Posts a log text beside the other requests, once, and never logs by itself.
  static void sendTraceLog(const std::string& log);

  std::string getServletResourceUrl(std::string_view path) const { return staticFile(servletHost_, path); }
  std::string getWebSocketUrl(std::string_view name) const { return pushChannel(servletHost_, name); }
  /// Empty before the first login.
  std::string getSessionId() const { return sessionId_.value_or(""); }
  bool isLoggedIn() const { return sessionId_.has_value(); }

private:
  struct Login {
    Callback<void(int)> callback;
    std::string idfv;
    bool noRedirect;
  };

  HttpConnector();

  bool post(std::string_view servletName, FormFields form, AnswerCallback onAnswer, Action onFailure);
  bool fallBack(int retryMax);
  void onLoginAnswer(const Login& attempt, const Value& answer);
  void onLoginFailure(const Login& attempt);
  void redirect(const Login& attempt, const std::string& host);
  void openSession(const Value& answer);

  RequestChannel channel_;
  std::string servletHost_;
  std::optional<std::string> sessionId_;
  int loginRetryCount_ = 0;
  std::vector<std::string> loginHostHistory_;
  std::vector<Ref<HttpFetch>> reports_;
};

}  // namespace vyx
