/*
 * Implements litehtml's document_container, so a page can be laid out without a screen. While the
 * document is created, rendered and drawn, litehtml calls the private overrides, and what they
 * learn gathers in marks_. The links are added from the element tree after that, and taking the
 * marks comes last. The document keeps a plain pointer to its container, so the recorder has to
 * outlive it.
 */
#pragma once

#include <litehtml/litehtml.h>

#include <set>

#include "platform/host/web/WebPage.h"

namespace vyx {

/// Stands in for a screen towards the HTML library, and writes down what that draws. Private to this folder.
class PageRecorder final : public litehtml::document_container {
public:
  PageRecorder(std::string address, Point viewSize, const PageResources& resources);

  /// Adds the links and targets of a subtree, which lies inside a link to `href` unless that is null.
  void recordLinks(litehtml::element& element, const char* href);
  // Moves the list out, so it is good for one call at the end.
  std::vector<WebPage::Mark> takeMarks() { return std::move(marks_); }

private:
  using Handle = litehtml::uint_ptr;
  using Element = litehtml::element::ptr;

  struct Font {
    // In page pixels, already limited to the range that create_font allows.
    int size = 0;
    bool bold = false;
    bool italic = false;
    // A set of litehtml's decoration bits; draw_text adds a box for each line among them.
    unsigned decoration = 0;
  };

  Handle create_font(const char* face, int size, int weight, litehtml::font_style style, unsigned decoration,
                     litehtml::font_metrics* metrics) override;
  int text_width(const char* text, Handle font) override;
  void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                 const litehtml::position& place) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
  void draw_background(Handle, const litehtml::background_paint& paint) override;
  void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool root) override;
  void set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool across, bool down) override;
  void del_clip() override;

  void set_base_url(const char* address) override;
  void import_css(std::string& text, const std::string& reference, std::string& base) override;
  void load_image(const char* reference, const char* base, bool) override;
  void get_image_size(const char* reference, const char* base, litehtml::size& size) override;

  void get_client_rect(litehtml::position& view) const override;
  void get_media_features(litehtml::media_features& media) const override;
  // Whole numbers, cut off: 12 points make 16 pixels, and 10 make 13.
  int pt_to_px(int points) const override { return points * 4 / 3; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Fonts stay in the list as long as the recorder, so a handle keeps its meaning.
  void delete_font(Handle) override {}
  void set_caption(const char*) override {}
  void link(const litehtml::document::ptr&, const Element&) override {}
  void on_anchor_click(const char*, const Element&) override {}
  void set_cursor(const char*) override {}
  void get_language(std::string&, std::string&) const override {}
  // An empty pointer leaves it to litehtml to create its own element for the tag.
  Element create_element(const char*, const litehtml::string_map&, const litehtml::document::ptr&) override {
    return {};
  }

  WebPage::Mark& add(WebPage::Kind kind, const Rect& area, std::string text = {});
  WebPage::Mark& addBox(const Rect& area, litehtml::web_color color);
  void addPicture(const litehtml::background_paint& paint, const Rect& area);
  void want(WebPage::Kind kind, const std::string& address);
  std::string resolve(const char* reference, const char* base) const;

  std::string base_;
  Point viewSize_;
  // Only referred to, so it has to outlive the recorder.
  const PageResources& resources_;
  // A handle minus one is the index here.
  std::vector<Font> fonts_;
  // The innermost clip is last, already cut to those around it. Never empty.
  std::vector<Rect> clips_;
  // What has been asked for already, to keep repeated references from adding marks.
  std::set<std::pair<WebPage::Kind, std::string>> wanted_;
  std::vector<WebPage::Mark> marks_;
  int importCount_ = 0;
};

}  // namespace vyx
