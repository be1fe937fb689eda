#pragma once

#include <string>
#include <vector>

#include "engine/BaseScene.h"

namespace vyx {

class List;
class SpriteExtractor;
struct BuiltLayout;

/// The options menu behind the menu button of the upper bar: to the title, the profile, pages, the balance, the
/// download cache, the credits, the takeover code and the social pages.
class MenuDialog : public BaseScene {
public:
  /// The payload of the full-data request, which loads a complete player for filming.
  static constexpr std::int32_t FULL_DATA_SET = 11;
  static constexpr std::string_view FULL_DATA_LABEL = "[撮影用]フルデータ";

  /// One row: the key of its label, and what it does.
  struct Entry : RefCounted {
    Entry(std::string text, Action callback) : text(std::move(text)), callback(std::move(callback)) {}
    std::string text;
    Action callback;
  };

  static void show();

  MenuDialog();

  /// The rows as they stand now, by the flags and links of the master data.
  const std::vector<Ref<Entry>>& entries() const { return entries_; }
  /// Asks for a takeover code, after the password.
  void processTakeOver();

protected:
  void setupProgress(const ProgressCallback& onProgress) override;
  void addedToContainer() override;

private:
  friend class MenuItemRenderer;

  void init();
  void makeData(std::string text, Action callback);
  void showBalance();
  void clearCache();
  void askPassword();
  void issueCode(const std::string& password);
  void loadFullData();
  void close();

  Ref<SpriteExtractor> rowTemplate_;
  Ref<List> list_;
  std::vector<Ref<Entry>> entries_;
  bool closing_ = false;
};

}  // namespace vyx
