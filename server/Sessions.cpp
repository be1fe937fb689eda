/*
 * Keeps logins in one map keyed by a random hex id, which open, close and find share, and bounds
 * the answers each session holds for repeated requests.
 */
#include "server/Sessions.h"

#include "base/Crypto.h"

namespace vyx::server {

void Session::keepAnswer(const std::string& digest, Bytes body) {
  // Only a new digest joins the queue: a repeated one queued twice would have its answer erased
  // when the older entry reaches the front.
  if (answers.insert_or_assign(digest, std::move(body)).second) answerOrder.push_back(digest);
  // Left unbounded, a long session's every answer stays with the server.
  while (answerOrder.size() > KEPT_ANSWERS) {
    answers.erase(answerOrder.front());
    answerOrder.pop_front();
  }
}

Session& Sessions::open(std::int32_t uid) {
  constexpr std::size_t ID_BYTES = 16;
  close(uid);
  Session session{crypto::toHex(crypto::randomBytes(ID_BYTES)), uid, crypto::randomBytes(AESEncryptor::KEY_LENGTH)};
  session.encryptor.setKeyBytes(session.key);
  return sessions_.emplace(session.id, session).first->second;
}

void Sessions::close(std::int32_t uid) {
  std::erase_if(sessions_, [uid](const auto& entry) { return entry.second.uid == uid; });
}

Session* Sessions::find(std::string_view id) {
  const auto found = sessions_.find(id);
  return found == sessions_.end() ? nullptr : &found->second;
}

}  // namespace vyx::server
