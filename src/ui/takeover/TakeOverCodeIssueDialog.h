#pragma once

#include <string>

#include "ui/LayoutDialog.h"

namespace vyx {

/// On the old device: shows a new takeover code with its password, and offers a mail that holds both.
class TakeOverCodeIssueDialog : public LayoutDialog {
public:
  static void show(std::string code, std::string password);

  TakeOverCodeIssueDialog(std::string code, std::string password);

protected:
  void bindLayout(const BuiltLayout& layout) override;

private:
  void sendMail() const;

  const std::string code_;
  const std::string password_;
};

}  // namespace vyx
