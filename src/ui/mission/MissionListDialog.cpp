#include "ui/mission/MissionListDialog.h"

#include "data/player/UserDataWrapper.h"
#include "engine/Engine.h"
#include "layout/SpriteExtractor.h"
#include "layout/tween/TweenAnimator.h"
#include "net/HttpConnector.h"
#include "platform/controls/button/ToggleGroup.h"
#include "platform/controls/layout/LinearLayout.h"
#include "platform/controls/list/ItemRenderer.h"
#include "platform/controls/list/List.h"
#include "platform/controls/list/ListCollection.h"
#include "protocol/PacketUtil.h"
#include "protocol/VyxServletConstants.h"
#include "sorv/display/ContainerButton.h"
#include "sorv/display/ToggleButton.h"
#include "ui/mission/MissionConfirmRewardDialog.h"
#include "ui/mission/MissionItem.h"

namespace vyx {

namespace {

constexpr double MARK_GAP = 8;

}  // namespace

/// A row of the list: a copy of the banner's layout without its change button.
class MissionItemRenderer : public ItemRenderer {
public:
  explicit MissionItemRenderer(MissionListDialog& dialog) : dialog_(dialog) {}

protected:
  void initialize() override {
    const auto sprite = dialog_.rowTemplate_->duplicateAll<Sprite>();
    item_ = make<MissionItem>(sprite);
    item_->changeButton()->removeFromParent();
    // The row begins where its mission button does. Its mark stands beside the plate, so that the info button, where
    // the banner has it, stays free to be touched; a child of the row, it counts in the row's width.
    sprite->setX(-item_->missionButton()->x());
    const Ref<ContainerButton> plate = item_->missionButton();
    const Ref<DisplayObject> mark = item_->mark();
    const Rect box = mark->getBounds(plate.get());
    const Point pivot(mark->x() - box.x, mark->y() - box.y);
    const double plateWidth = plate->width();
    sprite->addChild(mark);
    mark->setPosition(Point(plate->x() + plateWidth + MARK_GAP, plate->y() + box.y) + pivot);
    addChild(sprite);
    item_->mark()->setToggleGroup(dialog_.marks_);
    item_->mark()->setStopPropagation(true);
    // The row's choice lights its mark, whether it is taken by the plate or by the mark: a mark that turned itself over
    // on its own tap went dark again just after the choice had lit it.
    item_->mark()->setIsToggle(false);
    item_->infoButton()->setStopPropagation(true);
    item_->missionButton()->addEventListener(Event::TRIGGERED, bind([this] {
                                               dialog_.choose(item_->mission());
                                               item_->mark()->setIsSelected(true);
                                             }));
    // The mark stands beside the plate, where a player takes it for the row's choice: a lit mark that chose nothing
    // would close the list without the change that it shows.
    item_->mark()->addEventListener(Event::TRIGGERED, bind([this] {
                                      dialog_.choose(item_->mission());
                                      item_->mark()->setIsSelected(true);
                                    }));
    item_->infoButton()->addEventListener(Event::TRIGGERED, bind([this] {
                                            if (item_->mission())
                                              MissionConfirmRewardDialog::show(item_->mission()->rewards());
                                          }));
  }
  void commitData() override {
    auto* mission = data().get<MissionData>();
    if (!mission) return;
    item_->updateData(Ref<MissionData>(mission));
    // A renderer passes from row to row as the list scrolls: its mark follows the mission it shows now.
    item_->mark()->setIsSelected(dialog_.isMarked(mission));
  }

private:
  MissionListDialog& dialog_;
  Ref<MissionItem> item_;
};

namespace {

constexpr double DECELERATION_RATE = 0.99;

}  // namespace

Ref<MissionListDialog> MissionListDialog::show(const RecordList<MissionData>& missions, CloseCallback closeCallback) {
  auto dialog = make<MissionListDialog>(missions, std::move(closeCallback));
  Engine::pushScene(dialog);
  return dialog;
}

MissionListDialog::MissionListDialog(const RecordList<MissionData>& missions, CloseCallback closeCallback)
    : BaseScene(TYPE_CAPTURED_COVER), closeCallback_(std::move(closeCallback)), marks_(make<ToggleGroup>()) {
  // The lit mark may be scrolled out of sight, its renderer showing another row: the rows, not the group, say which
  // mark is lit.
  marks_->isSelectionRequired = false;
  if (const auto primal = UserDataWrapper::missionPart().getPrimalMission()) rows_.push_back(primal);
  for (const auto& mission : missions)
    if (mission) rows_.push_back(mission);
}

void MissionListDialog::setupProgress(const ProgressCallback& onProgress) {
  Engine::setupLayoutForTask(queue, "_MissionListItem", bind([this](const Ref<BuiltLayout>& layout) {
                               rowTemplate_ = SpriteExtractor::forGross(layout->object, layout);
                               Engine::setupLayoutForTask(queue, "_MissionChangeDialog",
                                                          bind(&MissionListDialog::onBuilt));
                             }));
  queue->startTask(onProgress);
}

void MissionListDialog::onBuilt(const Ref<BuiltLayout>& layout) {
  displaySprite = layout->root();
  displaySprite->setVisible(false);
  list_ = layout->get<List>("list");
  auto rows = make<VerticalLayout>();
  rows->setHorizontalAlign(HAlign::Center);
  rows->setVerticalAlign(VAlign::Center);
  list_->setLayout(rows);
  list_->setScrollBarDisplayMode(ScrollBarDisplayMode::FixedFloat);
  list_->setDecelerationRate(DECELERATION_RATE);
  list_->setItemRendererFactory(bind([this]() -> Ref<ItemRenderer> { return make<MissionItemRenderer>(*this); }));
  std::vector<ListItem> items(rows_.begin(), rows_.end());
  list_->setDataProvider(make<ListCollection>(items));
  layout->get("btn_close")->addEventListener(Event::TRIGGERED, bind(&MissionListDialog::onClose));
  addChild(displaySprite);
}

void MissionListDialog::addedToContainer() {
  displaySprite->setVisible(true);
  TweenAnimator::startItself(displaySprite, "show");
  list_->validate();
}

void MissionListDialog::choose(const Ref<MissionData>& mission) {
  selected_ = mission;
}

bool MissionListDialog::isMarked(const MissionData* mission) const {
  if (selected_) return selected_.get() == mission;
  return !rows_.empty() && rows_[0].get() == mission;
}

void MissionListDialog::onClose() {
  if (closing_) return;
  closing_ = true;
  const auto primal = UserDataWrapper::missionPart().getPrimalMission();
  if (!selected_ || !primal || selected_->key == primal->key) return hideAndReport(0);
  Engine::lockTouchInput(this);
  HttpConnector::main().sendRequest(
      PacketUtil::createWithInt(VyxServletConstants::GENERAL_CHANGE_PRIMAL_MISSION, selected_->key),
      bind([this](const Value& answer) {
        Engine::unlockTouchInput(this);
        if (!answer.isNull()) UserDataWrapper::missionPart().setInactiveMissions(answer.records<MissionData>());
        hideAndReport(1);
      }));
}

void MissionListDialog::hideAndReport(int result) {
  TweenAnimator::startItself(displaySprite, "hide", false, bind([this, result] {
                               const CloseCallback callback = closeCallback_;
                               Engine::popScene(this);
                               if (callback) callback(result);
                             }));
}

}  // namespace vyx
