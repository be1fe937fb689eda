#pragma once

#include <string>
#include <vector>

#include "engine/BaseScene.h"

namespace vyx {

class List;
class ListCollection;
class SpriteExtractor;

/// The whole history of the battle's lines, over a still picture of the battle. Built anew at each opening.
class BattleLogDialog : public BaseScene {
public:
  using SetupCallback = Callback<void(const Ref<BattleLogDialog>&)>;

  /// The text of a line: "%1$s" to "%3$s" take the arguments in order, each at its first place only.
  static std::string getBattleLog(std::int32_t type, const std::vector<std::string>& args = {});
  /// Pushes the dialog; `finishedSetup` runs once it is built, `close` when its close button is pressed.
  static Ref<BattleLogDialog> show(SetupCallback finishedSetup, Action close);

  BattleLogDialog(SetupCallback finishedSetup, Action close);

  /// Lists these lines and shows the dialog.
  void start(const std::vector<std::string>& lines);
  /// Adds a line at the end and scrolls to it.
  void pushBattleLog(const std::string& text);
  int getLineCount() const;

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;
  void onDispose() override;

private:
  SetupCallback finishedSetup;
  Action closeCallback;
  Ref<List> list;
  Ref<ListCollection> rows;
  Ref<SpriteExtractor> rowLayout;
};

}  // namespace vyx
