#pragma once

#include <deque>
#include <string>

#include "engine/BaseScene.h"
#include "engine/LoadingDialog.h"
#include "runtime/DialogTypes.h"

namespace vyx {

class MessagePanel;

/// The run's one message pop-up. The type decides the buttons. Requests are shown one after another, in the order of
/// their arrival, as soon as the layouts are built.
class MessageDialog : public BaseScene, public DialogTypes {
public:
  /// Gets the index of the pressed button, once, when the dialog has closed.
  using Answer = Callback<void(int)>;

  static constexpr std::string_view DIALOG_FONT_NAME = LoadingDialog::DIALOG_FONT_NAME;
  /// The background types, which look alike.
  static constexpr int TYPE_DIALOG_NORMAL = 0;
  static constexpr int TYPE_DIALOG_WITHIMAGE = 1;

  static void createSingleton();
  /// Drops every touch lock at once. A picture, by URL or by its name in "rsrc/dialog/", takes the message's place.
  static void show(int type, std::string message, Answer callback, std::string title = {},
                   int bgType = TYPE_DIALOG_NORMAL, std::string imagePath = {});
  /// Leaves the touch locks alone.
  static void showWithoutCallback(int type, std::string message, std::string title = {},
                                  int bgType = TYPE_DIALOG_NORMAL, std::string imagePath = {});
  /// As if the first button had been pressed, whatever the type.
  static void hide();
  /// Forgets the waiting requests, unanswered. The dialog on screen stays.
  static void removeAllStackedDialog();
  /// Takes back the requests of this callback, the one on screen included, without answering them: for a question
  /// that the screen under it no longer asks.
  static void withdraw(const Answer& callback);

  MessageDialog();

  /// Nothing is shown and nothing waits.
  bool isAvailablePopup();

protected:
  void onDispose() override;

private:
  struct Request {
    int type = TYPE_MESSAGE;
    std::string message;
    Answer callback;
    std::string title;
    int bgType = TYPE_DIALOG_NORMAL;
    std::string imagePath;
  };

  static MessageDialog& instance();
  void buildPanel(std::string_view layoutName, double x, Ref<MessagePanel>& panel);
  bool isShown();
  void pushShowTask(Request request);
  void showNext();
  void setup(Request request);
  void onButton(int index);
  void close(int result);
  void onClosed(int result);

  Ref<MessagePanel> plain_;
  Ref<MessagePanel> titled_;
  Ref<MessagePanel> pictured_;
  /// The one of the three that was last set up.
  Ref<MessagePanel> panel_;
  Request current_;
  std::deque<Request> waiting_;
  /// From a press until its callback has returned.
  bool closing_ = false;
};

}  // namespace vyx
