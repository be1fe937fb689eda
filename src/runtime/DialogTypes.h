/*
 * Numbers the dialog kinds and their answers as plain `int` constants: a kind goes into
 * `Shell::showMessage` as its first argument, and the answer comes back through the callback as an
 * `int`.
 */
#pragma once

namespace vyx {

/// The kinds of message dialog and its answers. `MessageDialog` inherits the names; the layers below it use them here.
struct DialogTypes {
  // The numbers have gaps, such as 9 and 14, so a kind cannot index a dense table, and a range
  // check alone does not prove that it exists.
  static constexpr int TYPE_MESSAGE = 0;
  static constexpr int TYPE_MESSAGE_CHECK = 1;
  static constexpr int TYPE_MESSAGE_CONFIRM = 2;
  static constexpr int TYPE_MESSAGE_REDRAW = 3;
  static constexpr int TYPE_MESSAGE_CONNECTION = 4;
  static constexpr int TYPE_SYSTEMMAIL_URL = 5;
  static constexpr int TYPE_SYSTEMMAIL_MESSAGE = 6;
  static constexpr int TYPE_SYSTEMMAIL_REVIEW = 7;
  static constexpr int TYPE_SYSTEMMAIL_TWITTER = 8;
  static constexpr int TYPE_ERROR = 10;
  static constexpr int TYPE_CONNECTION_ERROR = 11;
  static constexpr int TYPE_CONNECTION_ERROR_ATLOGIN = 12;
  static constexpr int TYPE_CONNECTION_ERROR_DOWNLOAD = 13;
  static constexpr int TYPE_SYSTEMMAIL_REVIEW_CONFIRM = 15;
  static constexpr int TYPE_SYSTEMMAIL_OPINION = 16;
  static constexpr int TYPE_DAILY_MISSION = 17;
  static constexpr int TYPE_MESSAGE_NOT_CLOSE = 20;
  static constexpr int TYPE_MESSAGE_THREE_CHOICES = 21;
  static constexpr int TYPE_MESSAGE_THREE_CHOICES_TOS = 22;
  static constexpr int TYPE_MESSAGE_CONFIRM2 = 23;

  // The answers count from 0, like the button index that `showMessage` passes to its callback:
  // index 1 equals `RESULT_NEGATIVE`.
  static constexpr int RESULT_POSITIVE = 0;
  static constexpr int RESULT_NEGATIVE = 1;
  static constexpr int RESULT_FLAT = 2;
};

}  // namespace vyx
