/*
 * Forwards the calls of the text code to one installed control. With none, each call gives the
 * answer that changes nothing: the text as it came, false, or no action.
 */
#pragma once

#include "sorv/text/ApplicationTextControl.h"

namespace vyx {

/// Reaches the installed text hook, and leaves texts alone while there is none.
class ApplicationContext final {
public:
  ApplicationContext() = delete;

  /// Null removes it.
  static void setApplicationTextControl(const Ref<ApplicationTextControl>& value) { control() = value; }

  static std::string replaceText(std::string text) {
    if (control()) return control()->replaceText(std::move(text));
    return text;
  }
  static void initCode() {
    if (control()) control()->initCode();
  }
  // False also means that nobody took the code, so the caller deals with it itself.
  static bool setCode(std::string_view code) { return control() && control()->setCode(code); }
  static bool unsetCode(std::string_view code) { return control() && control()->unsetCode(code); }
  static bool skipCharacter() { return control() && control()->skipCharacter(); }
  static void playSound(const std::string& name) {
    if (control()) control()->playSound(name);
  }

private:
  // Returned by reference, because the setter assigns through it; it starts out null.
  static Ref<ApplicationTextControl>& control() { return runLong<Ref<ApplicationTextControl>>(); }
};

}  // namespace vyx
