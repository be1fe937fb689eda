#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/network/HttpFetch.h"
#include "protocol/AESEncryptor.h"
#include "protocol/Packet.h"

namespace vyx {

class ServletAnswer;

/// Carries the session's requests, one at a time: numbering, resend, retry dialog, and the handling of every answer.
class RequestChannel {
public:
  using AnswerCallback = Callback<void(const Value&)>;

  /// Milliseconds without an answer until the same body goes again, and until the player is asked.
  static constexpr int RETRY_TIME = 7000;
  static constexpr int CONFIRM_RETRY_TIME = 18000;

  AESEncryptor& encryptor() { return encryptor_; }
  void setExtraCallback(AnswerCallback callback) { onExtra_ = std::move(callback); }
  bool isBusy() const { return static_cast<bool>(inFlight_); }

  /// Starts at once, or not at all when the channel is busy. `onFailure` follows a failure in transport.
  [[nodiscard]] bool post(std::string url, FormFields form, AnswerCallback onAnswer, Action onFailure);
  /// Numbers and encrypts the packet now, and sends it once the channel is free.
  /// With `inPlace` a refusal or an unreadable answer is told without leaving the screen.
  void send(std::string url, std::string sessionId, const Ref<Packet>& packet, AnswerCallback onAnswer,
            bool forwardTitle, bool inPlace = false);
  /// Drops every request with its fetches, timers and answers. Whether one was in flight.
  bool cancel();

private:
  /// Its fetches, timers and dialog hold it, so that each answer finds the request to which it belongs.
  struct Request : RefCounted {
    std::string url;
    FormFields form;
    AnswerCallback onAnswer;
    Action onFailure;
    std::optional<std::uint8_t> sequence;
    /// Has the resend and the retry dialog, in place of `onFailure`.
    bool persistent = false;
    bool answered = false;
    bool inPlace = false;
  };

  void startOrWait(const Ref<Request>& request);
  void startWaiting();
  void start(const Ref<Request>& request);
  void fetch(const Ref<Request>& request, bool isResend);
  void resend(const Ref<Request>& request);
  void confirmRetry(const Ref<Request>& request);
  void release(const Ref<Request>& request);

  void whenAwake(Action step);
  void runPutOff();
  void onFailure(const Ref<Request>& request, const HttpResult& result, std::int64_t startTime);
  void onAnswer(Request& request, ByteView body, bool isResend);
  void deliver(Request& request, const ServletAnswer& answer);

  AESEncryptor encryptor_;
  AnswerCallback onExtra_;
  std::uint8_t sequenceNumber_ = 180;
  /// The numbers whose answer has come, or whose request was cancelled, since they were last issued.
  std::bitset<256> answeredNumbers_;
  /// Owns the callbacks of all requests since the last `cancel`, which cuts them by replacing it.
  Ref<Object> owner_ = make<Object>();
  Ref<Request> inFlight_;
  std::deque<Ref<Request>> waiting_;
  std::deque<Action> putOff_;
  std::vector<Ref<HttpFetch>> fetches_;
};

}  // namespace vyx
