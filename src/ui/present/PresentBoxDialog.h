#pragma once

#include "engine/BaseScene.h"
#include "protocol/records/SocialRecords.h"

namespace vyx {

class ColorTextField;
class ContainerButton;
class List;
class ListCollection;
class SpriteExtractor;
struct BuiltLayout;

/// The presents that wait for the player, each for 30 days: one at a time, or all at once after a confirmation.
class PresentBoxDialog : public BaseScene {
public:
  /// Gets the number of presents that remain, after every receive.
  using CountCallback = Callback<void(int)>;

  static constexpr std::int32_t EXPIRY_SECS = 2592000;
  static constexpr std::int32_t ALL = -1;

  /// One tile: a present of the first list, hidden once received.
  struct Entry : RefCounted {
    explicit Entry(Ref<SystemMailData> mail) : mailData(std::move(mail)) {}
    Ref<SystemMailData> mailData;
    bool received = false;
  };

  static Ref<PresentBoxDialog> show(const RecordList<SystemMailData>& responseData, CountCallback callback);
  /// The time left of a present that arrived then, as its tile shows it.
  static std::string remainText(std::int32_t receivedSecs);

  PresentBoxDialog(const RecordList<SystemMailData>& responseData, CountCallback callback);

  void receive(const Ref<Entry>& entry);
  void receiveAll();
  /// The balloon of a tile's item.
  void showBalloon(const ItemParam& item, const Ref<DisplayObject>& anchor);

  const RecordList<SystemMailData>& presents() const { return presents_; }

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  friend class PresentItemRenderer;

  void onBuilt(const Ref<BuiltLayout>& layout);
  void sendReceive(std::int32_t key, const Ref<Entry>& entry);
  void onReceived(const Value& answer, bool all);
  void showCount();
  void back();

  RecordList<SystemMailData> presents_;
  std::vector<Ref<Entry>> entries_;
  CountCallback callback_;
  Ref<SpriteExtractor> tileTemplate_;
  Ref<List> list_;
  Ref<ListCollection> collection_;
  Ref<ColorTextField> count_;
  Ref<DisplayObject> message_;
  Ref<ContainerButton> allButton_;
  bool closing_ = false;
};

}  // namespace vyx
