/*
 * Logs the client in, keeps the resulting session and hands its requests to one RequestChannel. A
 * login answer leads to another host, to the update dialog or to openSession, which stores the
 * session id and key that sendRequest needs. A failure in transport goes through fallBack, which
 * moves servletHost_ along the numbered hosts. login and generateUiid share that host and
 * loginRetryCount_, so both must reset the count when a round of attempts ends. Trace logs go past
 * the channel.
 */
#include "net/HttpConnector.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/ClientState.h"
#include "base/Logger.h"
#include "net/ApplicationSettings.h"
#include "net/ServerDialogs.h"
#include "net/ServletAnswer.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

using Servlet = VyxServletConstants;

constexpr int LOGIN_RETRY_MAX = 3;
constexpr const char* COMPATIBLE_VERSION = "0";

void expect(bool holds, std::string_view what, const Value& value, SourcePlace place = SourcePlace::current()) {
  if (!holds) throw ResponseMismatchError(fmt::format("{} {}", what, ServletAnswer::describe(value)), place);
}

/// An element of a login answer, which must be of that kind.
Value entranceElement(const Value& answer, int index, bool (Value::*isOfKind)() const) {
  Value element = answer.getOr(index);
  // The message is built on each call, even when the check holds, so response[0] must already be
  // known to be an integer, as onLoginAnswer makes sure.
  expect((element.*isOfKind)(), fmt::format("responseCode, response[{}] {},", index, answer[0].integer()), element);
  return element;
}

const char* platformLetter() {
  if (EngineCore::isAndroidPlatform()) return "a";
  return EngineCore::isIosPlatform() ? "i" : "w";
}

}  // namespace

HttpConnector& HttpConnector::main() {
  // The instance is never deleted, so no destructor runs at exit while callbacks still refer to
  // it.
  static HttpConnector& instance = *new HttpConnector();
  return instance;
}

// The host is read once, here. A pattern set later reaches servletHost_ only through fallBack.
HttpConnector::HttpConnector() : servletHost_(ApplicationSettings::getDefaultServletHost()) {}

void HttpConnector::sendRequest(const Ref<Packet>& packet, AnswerCallback callback, bool forwardTitle) {
  if (!sessionId_) throw Error();
  channel_.send(servlet(servletHost_, SERVLET_MAIN), *sessionId_, packet, std::move(callback), forwardTitle);
}

void HttpConnector::sendRequestInPlace(const Ref<Packet>& packet, AnswerCallback callback) {
  if (!sessionId_) throw Error();
  // The false leaves the request its resend and retry dialog; the true marks it as in place.
  channel_.send(servlet(servletHost_, SERVLET_MAIN), *sessionId_, packet, std::move(callback), false, true);
}

void HttpConnector::login(Callback<void(int)> callback, std::string idfv, bool noRedirect) {
  FormFields form;
  form.emplace_back(Servlet::REQUEST_PARAM_UIID, ClientState::get().getUiid());
  form.emplace_back(Servlet::REQUEST_PARAM_APP_VERSION, EngineCore::applicationVersion());
  form.emplace_back(Servlet::REQUEST_PARAM_APP_PLATFORM, std::to_string(EngineCore::platform));
  form.emplace_back(Servlet::REQUEST_PARAM_COMPATIBLE_VERSION, COMPATIBLE_VERSION);
  form.emplace_back(Servlet::REQUEST_PARAM_IDFV, idfv);
  // The field has no value: its presence alone is the signal.
  if (noRedirect) form.emplace_back(Servlet::REQUEST_PARAM_NO_REDIRECT, "");

  // This moves idfv away, so the form must have copied it before. Both callbacks keep the attempt,
  // because a redirect or a fallback logs in again with the same callback and id.
  const Login attempt{std::move(callback), std::move(idfv), noRedirect};
  const auto answered = [this, attempt](const Value& answer) { onLoginAnswer(attempt, answer); };
  const auto failed = [this, attempt] { onLoginFailure(attempt); };
  // A busy channel refuses the login: neither callback will run, so the loading display is taken
  // down here.
  if (!post(SERVLET_ENTRANCE, std::move(form), bindStatic(answered), bindStatic(failed))) {
    return Shell::get().hideLoading();
  }
  // Fallback hosts are recorded as well as redirect targets. Only openSession empties the list, so
  // it spans all attempts up to an accepted login.
  loginHostHistory_.push_back(servletHost_);
}

void HttpConnector::onLoginAnswer(const Login& attempt, const Value& answer) {
  const Value codes = answer.getOr(0);
  // Any answer but a redirect shows that a server was reached, so the next login gets its full
  // number of fallbacks. For a redirect, redirect() decides about the count.
  if (codes.integerOr(0) != Servlet::ENTRANCE_RESPONSE_REDIRECT) loginRetryCount_ = 0;
  expect(answer.isObjectArray() && codes.isInteger(), "response[0]", codes);
  switch (codes.integer()) {
    case Servlet::ENTRANCE_RESPONSE_REDIRECT:
      return redirect(attempt, entranceElement(answer, 1, &Value::isText).text());
    case Servlet::ENTRANCE_RESPONSE_NEED_UPDATE: return ServerDialogs::showUpdateRequired();
    // The session must be open before the callback runs, so that the callback can already send
    // requests with the new id and key.
    case Servlet::ENTRANCE_RESPONSE_OK: openSession(answer); return attempt.callback(codes.ints().getOr(1));
    default: throw ResponseMismatchError(fmt::format("responseCode {}", codes.integer()));
  }
}

void HttpConnector::onLoginFailure(const Login& attempt) {
  Logger::warn("login IO_ERROR");
  // noRedirect falls back to false here, so the next host may redirect again.
  if (fallBack(LOGIN_RETRY_MAX)) return login(attempt.callback, attempt.idfv);
  loginRetryCount_ = 0;
  ServerDialogs::showLoginFailure();
}

// Suppose A redirects to B and B back to A. B is new and gets a normal login; A is in the history
// and is asked with noRedirect. If A then names B again, the exception ends the login, and
// RequestChannel::onAnswer shows it as a mismatch.
void HttpConnector::redirect(const Login& attempt, const std::string& host) {
  const bool tried = std::ranges::count(loginHostHistory_, host) > 0;
  // A server that will not stop would keep the title locked for ever.
  if (tried && attempt.noRedirect) throw ResponseMismatchError("redirected again to " + host);
  // Only a new host earns new fallbacks, or a redirect to a dead one would go round for ever.
  if (!tried) loginRetryCount_ = 0;
  if (tried) Logger::debug("___________redirect loop occurred! {}", host);
  Logger::debug("\tredirect {} -> {} noRedirect: {}", servletHost_, host, tried);
  servletHost_ = host;
  login(attempt.callback, attempt.idfv, tried);
}

void HttpConnector::openSession(const Value& answer) {
  // Written only for an accepted login; fallBack clears it again as soon as a host fails.
  ClientState::get().setLastConnectedServletHost(servletHost_);
  loginHostHistory_.clear();
  sessionId_ = entranceElement(answer, 1, &Value::isText).text();
  channel_.encryptor().setKeyBytes(entranceElement(answer, 2, &Value::isBytes).bytes());
  ApplicationSettings::setResourceUrlBase(entranceElement(answer, 3, &Value::isText).text());
}

// Forgets the remembered host even when no retry is left. With retryMax 3, successive failures
// move to the numbers 300, 301 and 302, and the fourth returns false with servletHost_ still on
// the last of them.
bool HttpConnector::fallBack(int retryMax) {
  ClientState::get().setLastConnectedServletHost({});
  if (loginRetryCount_ >= retryMax) return false;
  servletHost_ = ApplicationSettings::getNumberedServletHost(loginRetryCount_++);
  return true;
}

void HttpConnector::generateUiid(Callback<void(const std::string&)> callback, int retryMax, Action onFailure) {
  const auto answered = [this, callback](const Value& answer) {
    loginRetryCount_ = 0;
    // An answer that is not text counts as empty and fails on its length. The exception leads to
    // the mismatch dialog, and onFailure does not run.
    expect(std::ssize(answer.textOr()) == Servlet::UIID_LENGTH, "response", answer);
    callback(answer.text());
  };
  const auto failed = [this, callback, retryMax, onFailure] {
    Logger::warn("\tgenerateUiid IO_ERROR");
    if (fallBack(retryMax)) return generateUiid(callback, retryMax, onFailure);
    Logger::warn("TYPE_CONNECTION_ERROR_ATLOGIN");
    loginRetryCount_ = 0;
    onFailure();
  };
  if (!post(SERVLET_UIID, {}, bindStatic(answered), bindStatic(failed))) onFailure();
}

void HttpConnector::useTakeoverCode(const std::string& code, const std::string& passwd, const std::string& uiid,
                                    AnswerCallback callback, Action onFailure) {
  FormFields form;
  form.emplace_back(Servlet::REQUEST_PARAM_TAKEOVER, code);
  form.emplace_back(Servlet::REQUEST_PARAM_UIID, uiid);
  form.emplace_back(Servlet::REQUEST_PARAM_TAKEOVER_PLATFROM, platformLetter());
  form.emplace_back(Servlet::REQUEST_PARAM_TAKEOVER_PASSWORD, passwd);
  const auto answered = [callback = std::move(callback)](const Value& answer) {
    // A failed check throws inside the channel's answer handling, so the player gets the mismatch
    // dialog and neither callback nor onFailure runs.
    expect(answer.isObjectArray(), "response", answer);
    expect(answer.getOr(0).isArray(), "response[0]", answer);
    callback(answer);
  };
  // onFailure is copied into the request, not moved, because it is still needed here when the
  // channel refuses.
  if (!post(SERVLET_TAKEOVER, std::move(form), bindStatic(answered), onFailure)) onFailure();
}

void HttpConnector::requestDirectWithoutLogin(const std::string& param, AnswerCallback callback, Action onFailure) {
  FormFields form;
  form.emplace_back(Servlet::REQUEST_PARAM_DIRECT, param);
  if (!post(SERVLET_DIRECT, std::move(form), std::move(callback), onFailure)) onFailure();
}

void HttpConnector::sendTraceLog(const std::string& log) {
  FormFields form;
  form.emplace_back(Servlet::REQUEST_PARAM_UID, std::to_string(ClientState::get().getUid()));
  form.emplace_back(Servlet::REQUEST_PARAM_UIID, ClientState::get().getUiid());
  form.emplace_back(Servlet::REQUEST_PARAM_LOG, log);
  const auto completed = [](const HttpResult& result) {
    if (!result.ok()) Logger::trace("sendTraceLog failed. IO_ERROR {}", result.error);
  };
  HttpConnector& session = main();
  // reports_ holds the fetches that are still running. Finished ones are dropped only here, at the
  // next report, which keeps the list from growing.
  std::erase_if(session.reports_, [](const Ref<HttpFetch>& report) { return !report->isPending(); });
  session.reports_.push_back(
      HttpFetch::post(servlet(session.servletHost_, SERVLET_REPORT), form, bindStatic(completed)));
}

bool HttpConnector::post(std::string_view servletName, FormFields form, AnswerCallback onAnswer, Action onFailure) {
  return channel_.post(servlet(servletHost_, servletName), std::move(form), std::move(onAnswer), std::move(onFailure));
}

}  // namespace vyx
