#pragma once

#include <deque>
#include <string>
#include <vector>

#include "base/Error.h"
#include "net/HttpConnector.h"
#include "runtime/Shell.h"

namespace vyx {

/// The shell of a test without a screen, installed while it lives. A text is its key in angle brackets.
class TestShell : public Shell {
public:
  TestShell() { install(this); }
  ~TestShell() override { install(nullptr); }

  /// In order: "dialog TYPE MESSAGE", "page PATH", "hideLoading", "hideLoadingForce", "recover".
  std::vector<std::string> events;

  bool isAsking() const { return !open_.empty(); }

  /// Presses a button of the oldest open dialog, or closes the web page.
  void press(int button) {
    if (open_.empty()) throw Error("no dialog is open");
    const Callback<void(int)> callback = open_.front();
    open_.pop_front();
    callback(button);
  }

  void showMessage(int type, const std::string& message, Callback<void(int)> callback) override {
    events.push_back("dialog " + std::to_string(type) + " " + message);
    open_.push_back(std::move(callback));
  }
  void showWebPage(const std::string& pathOrUrl, Callback<void(int)> callback) override {
    events.push_back("page " + pathOrUrl);
    open_.push_back(std::move(callback));
  }
  std::string getUIText(std::string_view key) const override { return "<" + std::string(key) + ">"; }
  std::string getOtherText(std::string_view key) const override { return "https://localhost/" + std::string(key); }
  void hideLoading() override { events.emplace_back("hideLoading"); }
  void hideLoadingForce(bool /*withTips*/) override { events.emplace_back("hideLoadingForce"); }
  void recoverScene() override {
    events.emplace_back("recover");
    HttpConnector::main().cancel();
  }

private:
  std::deque<Callback<void(int)>> open_;
};

}  // namespace vyx
