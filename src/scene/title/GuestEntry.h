#pragma once

#include <optional>
#include <string>

#include "platform/display/animation/Juggler.h"
#include "scene/title/Login.h"
#include "ui/RoomEntry.h"

namespace vyx {

/// Takes a visitor into a friend's room, under a made-up name and with a deck that the server lends.
class GuestEntry : public Object {
public:
  GuestEntry(Ref<Login> login, Ref<Juggler> clock) : login_(std::move(login)), clock_(std::move(clock)) {}

  void enterRoomNumberCallback(const std::optional<RoomEntry>& entry);

private:
  void onLogin();
  void requestEntry();
  void onEntry(const Value& answer);
  void checkRoomEntry(int count);
  void onRoom(const Value& answer, int count);
  void successRoomEntry(const Value& info) const;

  Ref<Login> login_;
  Ref<Juggler> clock_;
  RoomEntry entry_;
  std::string guestName_;
  std::int32_t storyGroupId_ = 0;
  std::int32_t zoneId_ = 0;
};

}  // namespace vyx
