/*
 * Builds the callbacks that alter an exchange before its answer is sent. Edits that need only the
 * exchange go through `changing`, which discards the previous answer.
 */
#include "support/server/Fault.h"

#include "server/Request.h"

namespace vyx {
namespace {

template <class Change>
Fault changing(Change change) {
  return {bindStatic([change](server::HttpExchange& exchange, const Bytes&) { change(exchange); })};
}

}  // namespace

Fault Fault::drop() {
  // INT32_MAX milliseconds are nearly 25 days, far longer than a test runs.
  return delay(INT32_MAX);
}

Fault Fault::delay(std::int64_t millis) {
  return changing([millis](server::HttpExchange& exchange) { exchange.delay = millis; });
}

Fault Fault::cut() {
  return changing([](server::HttpExchange& exchange) { exchange.cut = true; });
}

Fault Fault::duplicate() {
  return {bindStatic([](server::HttpExchange& exchange, const Bytes& previous) { exchange.answer = previous; })};
}

Fault Fault::corrupt() {
  return changing([](server::HttpExchange& exchange) {
    // The first byte stays as it is, so an answer of zero or one byte passes unaltered.
    for (std::size_t i = 1; i < exchange.answer.size(); ++i) exchange.answer[i] ^= 0xFF;
  });
}

Fault Fault::code(int responseCode, const std::string& message) {
  // Goes through `body`, so the refusal arrives with HTTP status 200.
  return body(server::Refusal(responseCode, message).body());
}

Fault Fault::status(int httpStatus) {
  return changing([httpStatus](server::HttpExchange& exchange) { exchange.status = httpStatus; });
}

Fault Fault::body(Bytes literal) {
  return changing([literal = std::move(literal)](server::HttpExchange& exchange) {
    exchange.status = 200;
    exchange.answer = literal;
  });
}

}  // namespace vyx
