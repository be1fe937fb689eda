#pragma once

#include "base/Callback.h"
#include "server/transport/HttpExchange.h"

namespace vyx {

/// What goes wrong with an HTTP answer on its way. The request itself has run by then.
struct Fault {
  /// The answer never comes.
  static Fault drop();
  static Fault delay(std::int64_t millis);
  /// The connection breaks in the middle of the answer: an I/O error at once.
  static Fault cut();
  /// The previous answer of that servlet comes once more in its place.
  static Fault duplicate();
  /// Every byte after the first is inverted.
  static Fault corrupt();
  /// A response code alone; -8 with the message.
  static Fault code(int responseCode, const std::string& message = {});
  static Fault status(int httpStatus);
  /// As a success, also for a file that is missing.
  static Fault body(Bytes literal);

  Callback<void(server::HttpExchange&, const Bytes& previousAnswer)> apply;
};

}  // namespace vyx
