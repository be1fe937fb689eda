#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

/// Shows the system mails that wait in the player model, one after another: messages, pages, links out, a request
/// for a review or a prepared post. A link may carry directives in front of its address.
class DialogSystemMailChecker {
public:
  /// Goes on to the next mail with the finished callback.
  using Continuation = Callback<void(const Action&)>;

  static constexpr std::array<std::string_view, 6> keys = {"navigate", "color",  "image",
                                                           "direct",   "adjust", "adjustWithUid"};
  static constexpr int MAX_DIRECTIVES = 6;

  /// One mail as it is shown.
  struct Resolved {
    std::string message;
    std::string title;
    std::optional<std::string> link;
    bool outside = false;
    bool store = false;
    bool direct = false;
    int bgType = 0;
    std::optional<std::string> image;
    int dialogType = 0;
  };

  /// Shows the oldest mail, and the next when the player has dealt with it. `finished` runs once the queue is empty,
  /// and not when a link leaves the game or a mail of another type ends the chain.
  static void checkDialogMail(const Action& finished = {});
  static void processDialogMail(const Ref<SystemMailData>& mail, const Continuation& next = {},
                                const Action& finished = {});
  /// Reads the mail's text and link.
  static Resolved resolve(const SystemMailData& mail);

private:
  static void show(const Resolved& mail, const Continuation& next, const Action& finished);
  static void review(const Resolved& mail, const Continuation& next, const Action& finished);
  static void opinion(const Resolved& mail, const Continuation& next, const Action& finished);
  static void openPage(const std::string& link, const Continuation& next, const Action& finished);
};

}  // namespace vyx
