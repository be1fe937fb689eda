#include "server/Sessions.h"

#include "base/Crypto.h"

namespace vyx::server {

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
