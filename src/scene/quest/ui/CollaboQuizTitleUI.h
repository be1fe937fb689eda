#pragma once

#include <vector>

#include "scene/quest/QuestUIBase.h"

namespace vyx {

class Image;
class TaskQueue;
class Texture;
class TypingTextField;
struct CollaboQuizDef;

/// The title card of a party quiz: the kind's title, its rule typed out letter by letter over a full-screen backdrop,
/// and the notice that an enemy prepares one.
class CollaboQuizTitleUI : public QuestUIBase {
public:
  static constexpr double RULE_DELAY = 1;

  CollaboQuizTitleUI(Ref<Sprite> display, QuestSceneControl* control);

  /// The card's heading and one title for each party quiz of the master data, from "collaboQuizTitle_10" on. They
  /// come with a battle's first party quiz: a battle that has none never holds their sheet.
  void loadTexturesForTask(const Ref<TaskQueue>& queue);
  void setupAndShow(const CollaboQuizDef& collaboQuizDef);
  void moveCollaboQuizTitle();
  void scaleChangeCollaboQuizTitle();
  void hideCollaboQuizTitle();
  void hideCollaboQuizTitleBackground();
  void playCollaboQuizPrepareNoticeByEnemy();

  /// The titles by kind; an empty one has not arrived yet.
  const std::vector<Ref<Texture>>& getTitleTextures() const { return titleTextures; }

protected:
  void onDispose() override;

private:
  static void setTitle(const Ref<Image>& image, const Ref<Texture>& texture);
  /// The name of the picture in that slot: 0 is the heading, 1 on the kinds' titles.
  static std::string pictureName(std::size_t slot);
  void keepTexture(std::size_t slot, const Ref<Texture>& texture);
  /// Puts the pictures that have arrived on the card, once it shows that kind.
  void applyTextures();

  Ref<Sprite> card;
  Ref<Image> heading;
  Ref<Image> collaboQuizName;
  Ref<Image> light;
  Ref<TypingTextField> quizRule;
  Ref<DisplayObject> white;
  Ref<DisplayObject> enemySprite;
  Ref<Texture> headingTexture;
  std::vector<Ref<Texture>> titleTextures;
  std::int32_t shownType = -1;
};

}  // namespace vyx
