#include "scene/quest/ui/BattleLogDialog.h"

#include "data/master/GameSetting.h"
#include "engine/Engine.h"
#include "layout/LayoutLoader.h"
#include "layout/SpriteExtractor.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "sorv/core/DisplayTreeUtil.h"
#include "sorv/text/ColorTextField.h"
#include "ui/social/PlainText.h"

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
    text->setText(line ? *line : "");
  }

private:
  Ref<SpriteExtractor> extractor;
  Ref<ColorTextField> text;
};

}  // namespace

std::string BattleLogDialog::getBattleLog(std::int32_t type, const std::vector<std::string>& args) {
  std::string text = GameSetting::getUIText(type == TYPE_ABILITY ? "log.battle.ability_activation"
                                                                 : "log.battle." + std::to_string(type));
  for (std::size_t i = 0; i < args.size() && i < 3; ++i) {
    const std::string placeholder = "%" + std::to_string(i + 1) + "$s";
    const std::size_t at = text.find(placeholder);
    // Names come from players and the server: shown as typed, never read as markup.
    if (at != std::string::npos) text.replace(at, placeholder.size(), plainText(args[i]));
  }
  return text;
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
    if (progress < 1 || rows || !list || !rowLayout) return;
    const Ref<SpriteExtractor> row = rowLayout;
    list->setItemRendererFactory(bind([row]() -> Ref<ItemRenderer> { return make<BattleLogItemRenderer>(row); }));
    list->setSelectedIndex(-1);
    rows = make<ListCollection>();
    list->setDataProvider(rows);
    if (finishedSetup) finishedSetup(Ref<BattleLogDialog>(this));
  }));
  queue->startTask(onProgress);
}

void BattleLogDialog::addedToContainer() {
  if (displaySprite) addChild(displaySprite);
}

void BattleLogDialog::start(const std::vector<std::string>& lines) {
  if (!rows) return;
  for (const std::string& line : lines) rows->addItem(line);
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
  finishedSetup = {};
  closeCallback = {};
  list = nullptr;
  rows = nullptr;
  rowLayout = nullptr;
  BaseScene::onDispose();
}

}  // namespace vyx
