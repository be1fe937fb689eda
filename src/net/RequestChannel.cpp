/*
 * Sends requests over HTTP one at a time and brings each answer back to its request. post starts
 * at once or refuses, while send numbers and encrypts a packet and queues it if inFlight_ is
 * taken. A completed fetch frees the channel and goes through whenAwake to onAnswer and deliver,
 * which run the caller's callback. Timers, fetches and dialogs are bound to owner_, so replacing
 * it in cancel cuts them all.
 */
#include "net/RequestChannel.h"

#include "base/Clock.h"
#include "base/Logger.h"
#include "net/ServerDialogs.h"
#include "net/ServletAnswer.h"
#include "platform/display/animation/Juggler.h"
#include "protocol/CompatibleDataIO.h"
#include "protocol/VyxServletConstants.h"
#include "runtime/EngineCore.h"
#include "runtime/Shell.h"

namespace vyx {
namespace {

constexpr int BUSY_RECHECK_TIME = 30;
constexpr int SUSPENDED_RECHECK_TIME = 200;

void after(int millis, Action action) {
  Juggler::global().delayCall(std::move(action), millis / 1000.0);
}

}  // namespace

bool RequestChannel::post(std::string url, FormFields form, AnswerCallback onAnswer, Action onFailure) {
  if (isBusy()) {
    Logger::warn("beginRequest overlapped error: {}", Error(url));
    return false;
  }
  const auto request = make<Request>();
  request->url = std::move(url);
  request->form = std::move(form);
  request->onAnswer = std::move(onAnswer);
  request->onFailure = std::move(onFailure);
  start(request);
  return true;
}

void RequestChannel::send(std::string url, std::string sessionId, const Ref<Packet>& packet, AnswerCallback onAnswer,
                          bool forwardTitle, bool inPlace) {
  // The number must be set before the packet is encoded. It is one byte: the first packet gets
  // 181, and 255 is followed by 0.
  packet->sequence = ++sequenceNumber_;
  // Numbers come round again, so the mark from an earlier use must go, or the new answer would be
  // dropped as a duplicate.
  answeredNumbers_[sequenceNumber_] = false;
  Logger::debug("sendRequest {}, type={}, payloadInt={}", packet->sequence, packet->type, Value(packet->payloadInt));
  Bytes body = CompatibleDataIO::encode(packet);

  const auto request = make<Request>();
  request->url = std::move(url);
  request->form.emplace_back(VyxServletConstants::REQUEST_PARAM_SESSION, std::move(sessionId));
  request->form.emplace_back(VyxServletConstants::REQUEST_PARAM_ENCRYPTED, encryptor_.encryptForBase64(body));
  request->onAnswer = std::move(onAnswer);
  request->onFailure = ServerDialogs::toTitle();
  request->sequence = sequenceNumber_;
  request->persistent = !forwardTitle;
  request->inPlace = inPlace;
  startOrWait(request);
}

bool RequestChannel::cancel() {
  // The last number now counts as answered, so an answer that still carries it is not delivered to
  // a later request.
  answeredNumbers_[sequenceNumber_] = true;
  ++sequenceNumber_;
  // The new owner is in place before the old one is disposed, so whatever is bound from then on
  // survives.
  std::exchange(owner_, make<Object>())->dispose();
  for (const Ref<HttpFetch>& fetch : std::exchange(fetches_, {})) fetch->dispose();
  waiting_.clear();
  putOff_.clear();
  return static_cast<bool>(std::exchange(inFlight_, nullptr));
}

void RequestChannel::startOrWait(const Ref<Request>& request) {
  if (!isBusy()) return start(request);
  Logger::debug("beginRequest overlapped trace: {}", request->sequence);
  waiting_.push_back(request);
  // Only the first waiting request sets the timer; startWaiting renews it while the queue lasts. A
  // timer for each request would run several such chains side by side.
  if (waiting_.size() == 1) after(BUSY_RECHECK_TIME, owner_->bind([this] { startWaiting(); }));
}

void RequestChannel::startWaiting() {
  if (!isBusy()) {
    Logger::debug("beginRequest overlapped success");
    start(waiting_.front());
    waiting_.pop_front();
  }
  if (!waiting_.empty()) after(BUSY_RECHECK_TIME, owner_->bind([this] { startWaiting(); }));
}

void RequestChannel::start(const Ref<Request>& request) {
  inFlight_ = request;
  fetch(request, false);
  // Without persistence there are no timers: such a request ends with its answer or through its
  // onFailure.
  if (!request->persistent) return;
  after(RETRY_TIME, owner_->bind([this, request] { resend(request); }));
  // Both timers count from the start, so the dialog comes 11 s after the resend. They are not
  // stopped by an answer; resend and confirmRetry check the answered flag instead.
  after(CONFIRM_RETRY_TIME, owner_->bind([this, request] { confirmRetry(request); }));
}

void RequestChannel::fetch(const Ref<Request>& request, bool isResend) {
  Logger::debug("request.url {}", request->url);
  const auto completed = [this, request, isResend, startTime = Clock::millis()](HttpResult& result) {
    if (!result.ok()) return onFailure(request, result, startTime);
    // The channel is freed before the answer is handled, so a callback can post at once. A login
    // that follows a redirect depends on this, since post refuses while busy.
    release(request);
    whenAwake(
        owner_->bind([this, request, isResend, body = std::move(result.body)] { onAnswer(*request, body, isResend); }));
  };
  std::erase_if(fetches_, [](const Ref<HttpFetch>& earlier) { return !earlier->isPending(); });
  fetches_.push_back(HttpFetch::post(request->url, request->form, owner_->bind(completed)));
}

void RequestChannel::resend(const Ref<Request>& request) {
  if (request->answered) return;
  Logger::debug("doRequest retry {} - 0", request->sequence);
  fetch(request, true);
}

void RequestChannel::confirmRetry(const Ref<Request>& request) {
  if (request->answered) return;
  ServerDialogs::confirmRetry(owner_->bind([this, request] {
    // The same request goes again with its old body and number, behind any request that holds the
    // channel by then, and start gives it new timers.
    release(request);
    startOrWait(request);
  }));
}

void RequestChannel::release(const Ref<Request>& request) {
  // A late fetch of an earlier request must not free the channel while another request holds it.
  if (inFlight_ == request) inFlight_ = nullptr;
}

void RequestChannel::whenAwake(Action step) {
  // While older steps are put off, a new one joins them even when the app is awake again, which
  // keeps the answers in order.
  if (!EngineCore::isSuspended() && putOff_.empty()) return step();
  putOff_.push_back(std::move(step));
  if (putOff_.size() == 1) after(SUSPENDED_RECHECK_TIME, owner_->bind([this] { runPutOff(); }));
}

void RequestChannel::runPutOff() {
  if (EngineCore::isSuspended()) return after(SUSPENDED_RECHECK_TIME, owner_->bind([this] { runPutOff(); }));
  // The list is emptied before the steps run, so a step that calls whenAwake does not change the
  // list being walked.
  for (const Action& step : std::exchange(putOff_, {})) step();
}

void RequestChannel::onFailure(const Ref<Request>& request, const HttpResult& result, std::int64_t startTime) {
  const char* kind = result.status == HttpResult::SECURITY_ERROR ? "SECURITY_ERROR" : "IO_ERROR";
  Logger::warn("{} {} time: {}", kind, result.error, Clock::millis() - startTime);
  // A retry of a request that was answered meanwhile has no timer left to free the channel.
  if (request->answered) return release(request);
  // A persistent request keeps the channel after a failure and waits for the resend at 7 s or the
  // dialog at 18 s.
  if (request->persistent) return;
  whenAwake(owner_->bind([this, request] {
    // Freed first, because onFailure may post again at once, as a login's fallback does.
    release(request);
    request->onFailure();
  }));
}

void RequestChannel::onAnswer(Request& request, ByteView body, bool isResend) {
  try {
    const ServletAnswer answer(body, encryptor_);
    if (answer.code() >= 0) return deliver(request, answer);
    // A refusal of the second copy is not shown: the first copy's answer may still come, and
    // otherwise confirmRetry asks the player.
    if (isResend) return;
    Shell::get().hideLoading();
    Logger::warn("error response: {}, sequenceNumber: {}", answer.code(), sequenceNumber_);
    ServerDialogs::showRefusal(answer, request.inPlace);
  } catch (const std::exception& error) {
    Logger::warn("handleComplete failed: {}", error);
    // Exceptions thrown by the caller's callback arrive here too, which is how a failed check in a
    // login answer reaches the player.
    ServerDialogs::showMismatch(request.inPlace);
  }
}

void RequestChannel::deliver(Request& request, const ServletAnswer& answer) {
  if (const std::optional<std::uint8_t> number = answer.sequence()) {
    if (answeredNumbers_[*number]) {
      // Dropping it would leave a caller without a resend waiting for good.
      if (number != request.sequence && !request.persistent)
        throw ResponseMismatchError("the answer to another request");
      // When both the first copy and its resend are answered, the second answer ends here and the
      // callback does not run twice.
      return;
    }
    answeredNumbers_[*number] = true;
    if (number == request.sequence) request.answered = true;
  }
  const ServletAnswer::Content content = answer.decode();
  // The callback is taken out of the request before it runs, so what it holds is released even
  // while timers still keep the request.
  std::exchange(request.onAnswer, nullptr)(content.value);
  for (const Value& extra : content.extras) onExtra_(extra);
}

}  // namespace vyx
