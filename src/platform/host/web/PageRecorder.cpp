/*
 * Answers what litehtml asks about fonts, sizes and resources, and turns its drawing calls into
 * marks in the order of painting. Every mark gets the innermost clip of its moment. A sheet or
 * picture that is not among the given resources is written down as wanted, so that the caller can
 * fetch it and lay the page out anew; nothing is loaded here. References are made absolute first,
 * as these addresses are the keys of the resources.
 */
#include "platform/host/web/PageRecorder.h"

#include <cctype>

#include "base/Error.h"
#include "base/Utf.h"
#include "platform/host/web/PageAddress.h"
#include "platform/host/web/PageFont.h"

namespace vyx {
namespace {

constexpr std::size_t MAX_MARKS = 200'000;
/// Ends sheets that import each other.
constexpr int MAX_IMPORTS = 64;
constexpr int MAX_FONT_SIZE = 200;
constexpr int BOLD_WEIGHT = 600;
constexpr int RESOLUTION = 96;
constexpr int COLOR_BITS = 8;
// Reaches ten million page pixels from the origin to each side, far beyond the greatest page
// height, so it serves as "no clip" and as the area of the root's background.
constexpr Rect EVERYWHERE(-1e7, -1e7, 2e7, 2e7);

// As shares of the font's size; the lines from the top of the em box.
constexpr double ASCENT = 1.04;
constexpr double DESCENT = 0.28;
constexpr double X_HEIGHT = 0.52;
constexpr double UNDERLINE = 1;
constexpr double LINE_THROUGH = 0.56;
constexpr double LINE_WIDTH = 0.06;

Rect toRect(const litehtml::position& place) {
  return {1.0 * place.x, 1.0 * place.y, 1.0 * place.width, 1.0 * place.height};
}

std::uint32_t toArgb(litehtml::web_color color) {
  return static_cast<std::uint32_t>(color.alpha) << 24U | color.red << 16U | color.green << 8U | color.blue;
}

// Takes the horizontal radii alone, so an elliptical corner becomes a round one. The painter
// relies on this clockwise order.
std::array<double, 4> toRadii(const litehtml::border_radiuses& radii) {
  return {1.0 * radii.top_left_x, 1.0 * radii.top_right_x, 1.0 * radii.bottom_right_x, 1.0 * radii.bottom_left_x};
}

// The styles "none" and "hidden" come first in litehtml's enumeration. A side with either counts
// as having no width, whatever number it carries.
double widthOf(const litehtml::border& side) {
  return side.style > litehtml::border_style_hidden ? side.width : 0;
}

}  // namespace

PageRecorder::PageRecorder(std::string address, Point viewSize, const PageResources& resources)
    : base_(std::move(address)), viewSize_(viewSize), resources_(resources), clips_{EVERYWHERE} {}

// The reference holds only until the next call, since the list may move its marks when it grows.
// Finish one mark before adding another.
WebPage::Mark& PageRecorder::add(WebPage::Kind kind, const Rect& area, std::string text) {
  if (marks_.size() >= MAX_MARKS) throw Error("the page is too large");
  return marks_.emplace_back(WebPage::Mark{{.kind = kind, .area = area, .clip = clips_.back()}, std::move(text)});
}

WebPage::Mark& PageRecorder::addBox(const Rect& area, litehtml::web_color color) {
  WebPage::Mark& box = add(WebPage::BOX, area);
  box.color = toArgb(color);
  return box;
}

void PageRecorder::recordLinks(litehtml::element& element, const char* href) {
  if (element.get_display() == litehtml::display_none || element.skip()) return;
  const bool isAnchor = std::string_view(element.get_tagName()) == "a";
  // An anchor without an address keeps that of the link around it, if there is one.
  if (isAnchor) href = element.get_attr("href", href);
  if (const char* name = element.get_attr("id", isAnchor ? element.get_attr("name") : nullptr)) {
    // An inline element has no place of its own.
    const bool isInline = element.get_display() == litehtml::display_inline && element.get_children_count() > 0;
    add(WebPage::TARGET, toRect((isInline ? *element.get_child(0) : element).get_placement()), name);
  }
  // Inline elements get no mark themselves; their children do, through the `href` that is passed
  // down. An invisible element is still descended into, because a child can be visible again.
  if (href && element.get_display() != litehtml::display_inline && element.is_visible()) {
    litehtml::position place = element.get_placement();
    // The placement is the content alone, while the padding belongs to the link as well.
    place += element.get_paddings();
    add(WebPage::LINK, toRect(place), resolve(href, nullptr));
  }
  for (std::size_t i = 0; i < element.get_children_count(); ++i)
    recordLinks(*element.get_child(static_cast<int>(i)), href);
}

PageRecorder::Handle PageRecorder::create_font(const char* /*face*/, int size, int weight, litehtml::font_style style,
                                               unsigned decoration, litehtml::font_metrics* metrics) {
  size = std::clamp(size, 1, MAX_FONT_SIZE);
  fonts_.push_back({size, weight >= BOLD_WEIGHT, style == litehtml::fontStyleItalic, decoration});
  // At size 16 the ascent is 16.64, rounded to 17, and the descent 4.48, rounded to 4, which makes
  // a height of 21.
  metrics->ascent = litehtml::round_d(size * ASCENT);
  metrics->descent = litehtml::round_d(size * DESCENT);
  metrics->height = metrics->ascent + metrics->descent;
  metrics->x_height = litehtml::round_d(size * X_HEIGHT);
  // Spaces need drawing only where a line has to run on through them.
  metrics->draw_spaces = decoration != 0;
  // The handle is the index plus one, so 0 names no font, and `at` throws for it.
  return fonts_.size();
}

int PageRecorder::text_width(const char* text, Handle font) {
  const Font& used = fonts_.at(font - 1);
  double width = 0;
  for (const char32_t character : utf::decode(text)) width += pageFont::advanceOf(character, used.bold);
  // Rounded up once for the whole text: three characters of 0.55 at size 16 make 26.4, so 27.
  // Rounding each one would spread the words.
  return static_cast<int>(std::ceil(width * used.size));
}

void PageRecorder::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                             const litehtml::position& place) {
  const Font& used = fonts_.at(font - 1);
  // A word gets the height of its font, but the number of a list item that of its line.
  const double above = (place.height - used.size) / 2.0;
  // With a font of 16 in a place 21 high, the em box begins 2.5 below the top.
  const Rect area(place.x, place.y + above, place.width, used.size);
  WebPage::Mark& word = add(WebPage::TEXT, area, text);
  word.color = toArgb(color);
  word.bold = used.bold;
  word.italic = used.italic;

  const auto addLine = [&](unsigned decoration, double level) {
    if (used.decoration & decoration)
      addBox({area.x, area.y + used.size * level, area.width, used.size * LINE_WIDTH}, color);
  };
  // At size 16 the underline begins 16 below the top of the em box and is 0.96 high. The word's
  // own fields are set by now, as adding a line can move its mark.
  addLine(litehtml::font_decoration_underline, UNDERLINE);
  addLine(litehtml::font_decoration_linethrough, LINE_THROUGH);
  addLine(litehtml::font_decoration_overline, 0);
}

void PageRecorder::transform_text(std::string& text, litehtml::text_transform transform) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    c = static_cast<char>(transform == litehtml::text_transform_lowercase ? std::tolower(byte) : std::toupper(byte));
    // Capitalizing changes the first byte alone, so it counts on being called for one word at a
    // time.
    if (transform == litehtml::text_transform_capitalize) return;
  }
}

void PageRecorder::draw_list_marker(Handle, const litehtml::list_marker& marker) {
  WebPage::Mark& bullet = addBox(toRect(marker.pos), marker.color);
  // Half the width as radius makes a disc. A circle also gets a hole one pixel in from the edge: 6
  // wide outside, 4 inside.
  if (marker.marker_type != litehtml::list_style_type_square) bullet.radii.fill(bullet.area.width / 2);
  if (marker.marker_type == litehtml::list_style_type_circle) bullet.hole = bullet.area.inflated(-1, -1);
}

void PageRecorder::draw_background(Handle, const litehtml::background_paint& paint) {
  const Rect area = paint.is_root ? EVERYWHERE : toRect(paint.clip_box);
  if (paint.color.alpha > 0) addBox(area, paint.color).radii = toRadii(paint.border_radius);
  // Comes after the colour, which has to lie beneath the picture.
  if (!paint.image.empty()) addPicture(paint, area);
}

void PageRecorder::addPicture(const litehtml::background_paint& paint, const Rect& area) {
  WebPage::Mark& picture = add(WebPage::PICTURE, area, resolve(paint.image.c_str(), paint.baseurl.c_str()));
  picture.radii = toRadii(paint.border_radius);
  picture.tile = toRect({paint.position_x, paint.position_y, paint.image_size.width, paint.image_size.height});

  // The painter repeats a tile both ways, so the clip is what limits it. An area of 300 by 100
  // with a tile of 20 by 10 that repeats across gets a clip 300 wide and 10 high, level with the
  // tile.
  const bool both = paint.repeat == litehtml::background_repeat_repeat;
  const Rect& across = both || paint.repeat == litehtml::background_repeat_repeat_x ? area : picture.tile;
  const Rect& down = both || paint.repeat == litehtml::background_repeat_repeat_y ? area : picture.tile;
  picture.clip = picture.clip.intersection({across.x, down.y, across.width, down.height});
}

void PageRecorder::draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& place, bool) {
  const Rect area = toRect(place);
  const double left = widthOf(borders.left);
  const double top = widthOf(borders.top);
  const double right = widthOf(borders.right);
  const double bottom = widthOf(borders.bottom);
  const Rect hole(area.x + left, area.y + top, area.width - left - right, area.height - top - bottom);

  // Each side is the whole frame, clipped. The top and the bottom take the corners.
  const auto radii = toRadii(borders.radius);
  // High enough for the rounded corners, but no higher than the space left. With a height of 100,
  // borders of 2 and radii of 8, the top and the bottom take 8 each and the sides the 84 between.
  // The shares do not overlap, so a translucent border is not blended twice.
  const double upper = top > 0 ? std::min(std::max({top, radii[0], radii[1]}), area.height - bottom) : 0;
  const double lower = bottom > 0 ? std::min(std::max({bottom, radii[2], radii[3]}), area.height - upper) : 0;
  const double between = area.height - upper - lower;
  const auto addSide = [&](const litehtml::border& side, const Rect& share) {
    if (widthOf(side) <= 0) return;
    WebPage::Mark& frame = addBox(area, side.color);
    frame.radii = radii;
    frame.hole = hole;
    frame.clip = frame.clip.intersection(share);
  };
  addSide(borders.top, {area.x, area.y, area.width, upper});
  addSide(borders.bottom, {area.x, area.bottom() - lower, area.width, lower});
  addSide(borders.left, {area.x, area.y + upper, area.width / 2, between});
  addSide(borders.right, {area.center().x, area.y + upper, area.width / 2, between});
}

// A direction that is not to be clipped keeps the limits of the clip around it. Rounded corners
// are ignored here.
void PageRecorder::set_clip(const litehtml::position& place, const litehtml::border_radiuses&, bool across, bool down) {
  const Rect x = across ? toRect(place) : EVERYWHERE;
  const Rect y = down ? toRect(place) : EVERYWHERE;
  clips_.push_back(clips_.back().intersection({x.x, y.y, x.width, y.height}));
}

void PageRecorder::del_clip() {
  // The first entry has to stay, because `add` reads the last one without a test.
  if (clips_.size() > 1) clips_.pop_back();
}

std::string PageRecorder::resolve(const char* reference, const char* base) const {
  return pageAddress::resolve(base && *base ? base : base_, reference ? reference : "");
}

void PageRecorder::want(WebPage::Kind kind, const std::string& address) {
  // One mark for each kind and address, however often the page refers to it.
  if (wanted_.emplace(kind, address).second) add(kind, {}, address);
}

void PageRecorder::set_base_url(const char* address) {
  base_ = resolve(address, nullptr);
}

void PageRecorder::import_css(std::string& text, const std::string& reference, std::string& base) {
  if (++importCount_ > MAX_IMPORTS) return;
  // Handed back to litehtml as the base of the imported sheet, so that what the sheet refers to is
  // resolved against its own address and not the page's.
  base = resolve(reference.c_str(), base.c_str());
  const auto sheet = resources_.sheets.find(base);
  if (sheet == resources_.sheets.end()) return want(WebPage::WANTED_SHEET, base);
  text = sheet->second;
}

void PageRecorder::load_image(const char* reference, const char* base, bool) {
  if (!reference || !*reference) return;
  const std::string address = resolve(reference, base);
  // Asks whether there is an entry, not whether it holds a picture: null stands for a failed one,
  // which must not be wanted again.
  if (!resources_.pictures.contains(address)) want(WebPage::WANTED_PICTURE, address);
}

void PageRecorder::get_image_size(const char* reference, const char* base, litehtml::size& size) {
  const auto picture = resources_.pictures.find(resolve(reference, base));
  // Leaves `size` as it was. The true size counts from the layout that is done once the picture is
  // there.
  if (picture == resources_.pictures.end() || !picture->second) return;
  size.width = picture->second->width();
  size.height = picture->second->height();
}

void PageRecorder::get_client_rect(litehtml::position& view) const {
  view = litehtml::position(0, 0, static_cast<int>(viewSize_.x), static_cast<int>(viewSize_.y));
}

void PageRecorder::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = static_cast<int>(viewSize_.x);
  media.height = media.device_height = static_cast<int>(viewSize_.y);
  media.color = COLOR_BITS;
  media.resolution = RESOLUTION;
}

}  // namespace vyx
