/*
 * Builds battle log lines from UI text templates and shows them in a scrolling list. Two layouts
 * load through the queue; once both are there the list is bound and the setup callback receives
 * the dialog, which can then take its lines through start. The sprite stays hidden until start,
 * and later lines are appended through pushBattleLog. rows marks the bound state: while it is
 * null, added lines are dropped.
 */
#include "scene/quest/ui/BattleLogDialog.h"

#include "data/PlainText.h"
#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/LayoutLoader.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"

namespace vyx {
namespace {

constexpr double SCROLL_TIME = 0.1;
constexpr std::int32_t TYPE_ABILITY = 9;

/// One line of the history; it builds its copy of the row layout once.
class BattleLogItemRenderer : public ItemRenderer {
public:
  explicit BattleLogItemRenderer(Ref<SpriteExtractor> extractor) : extractor(std::move(extractor)) {}

protected:
  void initialize() override {
    const Ref<Sprite> row = extractor->duplicateAll<Sprite>();
    text = DisplayTreeUtil::get<ColorTextField>(*row, "battleLog");
    addChild(row);
  }
  void commitData() override {
    const std::string* line = data().get<std::string>();
    // Data that holds no string clears the text, so a reused row does not keep its former line.
    text->setText(line ? *line : "");
  }

private:
  Ref<SpriteExtractor> extractor;
  Ref<ColorTextField> text;
};

}  // namespace

std::string BattleLogDialog::getBattleLog(std::int32_t type, const std::vector<std::string>& args) {
  // Type 9 has a key of its own; another type such as 4 reads "log.battle.4".
  const std::string text = GameSetting::getUIText(type == TYPE_ABILITY ? "log.battle.ability_activation"
                                                                       : "log.battle." + std::to_string(type));
  // One pass over the line's own text, whatever order its placeholders take: a name that holds a placeholder or
  // markup is shown as it is.
  std::string line;
  // from is the start of the template text not yet copied. With "%1$s hits %2$s" and the arguments
  // A and B, the pass appends A, then " hits " and B, and ends with from at the end of the text. A
  // placeholder that occurs twice is filled both times.
  std::size_t from = 0;
  for (std::size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1)) {
    // A placeholder takes four characters, so a percent sign with fewer than three after it cannot
    // start one. Skipped signs stay in the line, since from does not move and the next append
    // copies them.
    if (at + 3 >= text.size() || text[at + 2] != '$' || text[at + 3] != 's') continue;
    // For a character below '1' the subtraction wraps to a huge index, but the range test on the
    // next line rejects it before args is read. A placeholder without an argument, such as "%3$s"
    // with two given, is left as written.
    const std::size_t index = static_cast<std::size_t>(text[at + 1] - '1');
    if (text[at + 1] < '1' || text[at + 1] > '3' || index >= args.size()) continue;
    line.append(text, from, at - from).append(plainText(args[index]));
    from = at + 4;
    // The loop searches from at + 1, so this resumes right behind the placeholder: in "%1$s%2$s"
    // from becomes 4, at becomes 3 and the next search starts at 4.
    at = from - 1;
  }
  return line.append(text, from);
}

Ref<BattleLogDialog> BattleLogDialog::show(SetupCallback finishedSetup, Action close) {
  const Ref<BattleLogDialog> dialog = make<BattleLogDialog>(std::move(finishedSetup), std::move(close));
  Engine::pushScene(dialog, TransitionEffect::TYPE_NONE, false);
  return dialog;
}

BattleLogDialog::BattleLogDialog(SetupCallback finishedSetup, Action close)
    : BaseScene(TYPE_CAPTURED_COVER), finishedSetup(std::move(finishedSetup)), closeCallback(std::move(close)) {}

void BattleLogDialog::setupProgress(const ProgressCallback& onProgress) {
  LayoutLoader::setupLayoutForTask(queue, "BattleLogLayout", bind([this](const Ref<BuiltLayout>& layout) {
                                     displaySprite = layout->root();
                                     displaySprite->setVisible(false);
                                     list = layout->get<List>("battleLogList");
                                     layout->get("closeButton")->addEventListener(Event::TRIGGERED, bind([this] {
                                                                                    if (closeCallback) closeCallback();
                                                                                  }));
                                   }));
  LayoutLoader::setupLayoutForTask(queue, "_BattleLogItem", bind([this](const Ref<BuiltLayout>& layout) {
                                     rowLayout = SpriteExtractor::forGross(layout->object, layout);
                                   }));
  // The two builds may end in either order; the list is bound once both are there.
  queue->registerOnProgress(bind([this](double progress) {
    // A non-null rows means that the list is already bound, which keeps finishedSetup from running
    // twice.
    if (progress < 1 || rows || !list || !rowLayout) return;
    // The factory captures this local copy and not the dialog, so the list holds no reference back
    // to its owner.
    const Ref<SpriteExtractor> row = rowLayout;
    list->setItemRendererFactory(bind([row]() -> Ref<ItemRenderer> { return make<BattleLogItemRenderer>(row); }));
    list->setSelectedIndex(-1);
    rows = make<ListCollection>();
    list->setDataProvider(rows);
    // Comes last, because the callback may call start at once, and start needs rows and the list
    // to be connected.
    if (finishedSetup) finishedSetup(Ref<BattleLogDialog>(this));
  }));
  queue->startTask(onProgress);
}

void BattleLogDialog::addedToContainer() {
  // The sprite is null if the scene is added before its layout has been built.
  if (displaySprite) addChild(displaySprite);
}

void BattleLogDialog::start(const std::vector<std::string>& lines) {
  if (!rows) return;
  // Lines are appended to what is there; a second call would not replace the first call's lines.
  for (const std::string& line : lines) rows->addItem(line);
  // Jumps to the newest line without a scroll time, while the dialog is still hidden. An empty
  // history skips this, as the index would be -1.
  if (rows->length() > 0) list->scrollToDisplayIndex(rows->length() - 1);
  displaySprite->setVisible(true);
}

void BattleLogDialog::pushBattleLog(const std::string& text) {
  if (!rows) return;
  rows->addItem(text);
  list->scrollToDisplayIndex(rows->length() - 1, SCROLL_TIME);
}

int BattleLogDialog::getLineCount() const {
  return rows ? rows->length() : 0;
}

void BattleLogDialog::onDispose() {
  // Emptying the callbacks and rows makes the guards above hold after disposal: a late progress
  // report finds no list, and new lines are ignored.
  finishedSetup = {};
  closeCallback = {};
  list = nullptr;
  rows = nullptr;
  rowLayout = nullptr;
  BaseScene::onDispose();
}

}  // namespace vyx
