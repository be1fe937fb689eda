#pragma once

#include "layout/SpriteExtractor.h"
#include "platform/controls/list/ItemRenderer.h"
#include "ui/chat/ChatAddressDataManager.h"

namespace vyx {

class ContainerButton;
class ColorTextField;
class Image;
class IChatControl;
class Quad;

/// What the chat's rows share: a copy of a row layout, made once for each renderer, and the book icons of players.
class ChatRow : public ItemRenderer {
public:
  /// What a row reports when one of its buttons is tapped: "chat_start" or "command", and the row's address.
  struct Tap {
    std::string process;
    Ref<AddressData> data;
  };
  using TapCallback = Callback<void(const Tap&)>;

  static constexpr std::string_view CHAT_START = "chat_start";
  static constexpr std::string_view COMMAND = "command";

  /// The icon of the player's book, or hidden when no definition is known for it. A reply that comes after the row has
  /// been filled again is dropped.
  static void showBookIcon(const Ref<Image>& icon, std::int32_t bookId, const Callback<bool()>& stillWanted);
  /// A region of the chat's atlas into the image.
  static void showAtlasIcon(const Ref<Image>& icon, const std::string& name, const Callback<bool()>& stillWanted);

  ChatRow(Ref<SpriteExtractor> extractor, IChatControl& control, TapCallback onTap);

protected:
  void initialize() override;
  virtual void bindRow(Sprite& copy) = 0;
  /// Connects a button to a report of the row's current address.
  void report(const Ref<ContainerButton>& button, std::string_view process);
  /// The address that the row shows, or null.
  Ref<AddressData> address() const;
  /// Changes each time the row is filled again.
  int generation() const { return generation_; }
  Callback<bool()> stillShowing() const;

  IChatControl& control_;
  int generation_ = 0;

private:
  Ref<SpriteExtractor> extractor_;
  TapCallback onTap_;
};

/// A conversation of the address list, and a player of the recently met list.
class AddressItemRenderer : public ChatRow {
public:
  AddressItemRenderer(Ref<SpriteExtractor> extractor, IChatControl& control, TapCallback onTap, bool asPlayer = false)
      : ChatRow(std::move(extractor), control, std::move(onTap)), asPlayer_(asPlayer) {}

  /// A comment of more than 18 characters shows its first 18 and "...".
  static std::string shortComment(const std::string& comment);

protected:
  void bindRow(Sprite& copy) override;
  void commitData() override;
  void onDispose() override;

private:
  void showCommand(const std::string& icon, const std::string& label);

  bool asPlayer_;
  Ref<ContainerButton> chat_;
  Ref<ContainerButton> command_;
  Ref<ColorTextField> name_;
  Ref<ColorTextField> comment_;
  Ref<Image> icon_;
  Ref<Image> commandIcon_;
  Ref<ColorTextField> commandText_;
  Ref<DisplayObject> notice_;
  Ref<ColorTextField> num_;
};

/// A conversation of the recent chats: when and what was said last.
class RecentChatItemRenderer : public ChatRow {
public:
  using ChatRow::ChatRow;

  /// The row's last line: the thread's newest, or, while none of the thread is on the device (it loads when it is
  /// first opened), a word that says how to read it rather than an empty line.
  static std::string logText(const AddressData& address);

protected:
  void bindRow(Sprite& copy) override;
  void commitData() override;
  void onDispose() override;

private:
  Ref<ColorTextField> name_;
  Ref<ColorTextField> time_;
  Ref<ColorTextField> log_;
  Ref<Image> icon_;
  Ref<DisplayObject> notice_;
  Ref<ColorTextField> num_;
};

/// The heading of a group of the address list.
class AddressHeaderRenderer : public ItemRenderer {
public:
  explicit AddressHeaderRenderer(Ref<SpriteExtractor> extractor) : extractor_(std::move(extractor)) {}

protected:
  void initialize() override;
  void commitData() override;

private:
  Ref<SpriteExtractor> extractor_;
  Ref<Quad> mat_;
  Ref<ColorTextField> text_;
};

}  // namespace vyx
