#pragma once

#include <string>
#include <vector>

#include "scene/quest/phase/CollaboQuizPhase.h"

namespace vyx {

class ColorTextField;
class DragDropComponent;
class DragSourceComponent;
class Image;
class SpriteExtractor;

/// The answer is a word shown as a row of blanks; the server deals its letters among the party as tiles, and every
/// player drags its own tiles onto the blanks. The server judges each placement; the last right one wins.
class CollaboFillLettersPhase : public CollaboQuizPhase {
public:
  static constexpr int TILES_PER_ROW = 5;

  explicit CollaboFillLettersPhase(QuestSceneControl& control);

  void setupForTask(const Ref<TaskQueue>& queue) override;
  void onBuilt(const Ref<BuiltLayout>& layout);
  void start(const QuestSceneControl::PhaseArgs& args) override;

  /// What a drop of that tile on that blank does: it waits there and asks the server.
  void dropTile(std::int32_t blank, std::int32_t tile);
  bool isBlankCorrect(std::int32_t blank) const;
  /// The tile slot that sits on that blank, or -1.
  std::int32_t tileOnBlank(std::int32_t blank) const;
  bool isTileDraggable(std::int32_t tile) const;
  /// Slots in use this quiz.
  std::int32_t getTileCount() const { return useDragLetterCount; }
  std::int32_t getBlankCount() const { return useDropPlaceCount; }
  std::string tileLetter(std::int32_t tile) const;
  const Ref<DragSourceComponent>& tileView(std::int32_t tile) const;
  const Ref<DragSourceComponent>& blankView(std::int32_t blank) const;

  // The drag and drop of the tiles, as the listeners report it.
  bool isDraggable(DragSourceComponent& source) const;
  void dragStarted(DragSourceComponent& source);
  void dragCompleted(DragSourceComponent& source);
  bool dragEnter(DragDropComponent* target, DragSourceComponent& source) const;
  void dropped(DragDropComponent* target, DragSourceComponent& source);

protected:
  void initPacketHandlers() override;
  void onDispose() override;

private:
  struct Blank {
    Ref<DragSourceComponent> view;
    /// The tile slot that sits on it, or -1.
    std::int32_t source = -1;
    /// Where that tile's home is on the canvas, when this client put it there.
    Point home;
    bool correct = false;
  };
  struct Tile {
    Ref<DragSourceComponent> view;
    Ref<ColorTextField> text;
    Ref<Image> image;
    std::string letter;
    bool dragDisabled = false;
  };

  void processPacketFillLetter(const Ref<Packet>& packet);
  void processPacketQuizFinish(const Ref<Packet>& packet);
  void processPacketQuizTimeover(const Ref<Packet>& packet);
  void takeDropPlace(std::int32_t count);
  std::int32_t takeDragLetter(const std::string& letter);
  /// Shows the letter of another player, or the watched player's own, on the blank.
  void placeFilled(std::int32_t blank, std::int32_t filler, const std::string& letter);
  void releaseLetter(std::int32_t blank);
  void moveTile(std::int32_t tile, Point to, bool fly, Action done = {});
  /// The sound at once and the effect over the blank's middle.
  void playFillLettersEffect(bool correct, std::int32_t blank);
  void revealAnswer(const std::string& answer);
  std::int32_t slotOf(const DragDropComponent& view, bool tile) const;
  bool validBlank(std::int32_t blank) const { return blank >= 0 && blank < useDropPlaceCount; }
  bool validTile(std::int32_t tile) const { return tile >= 0 && tile < useDragLetterCount; }

  std::vector<Blank> dropPlaceCache;
  std::vector<Tile> dragLetterCache;
  std::int32_t useDropPlaceCount = 0;
  std::int32_t useDragLetterCount = 0;
  std::int32_t optionLetterNum = 0;
  Ref<Object> listener;
  Ref<SpriteExtractor> extractor;
  Ref<DragDropComponent> dragLetterGroup;
  Ref<DragDropComponent> dropPlaceGroup;
  Ref<DragSourceComponent> dragTemplate;
  Ref<DragSourceComponent> placeTemplate;
  Ref<DisplayObject> mat;
  Ref<DisplayObject> answerLabel;
};

}  // namespace vyx
