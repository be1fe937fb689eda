/*
 * Builds a display tree by recursion over the layout data. Each element is constructed from its
 * arguments, given its properties, recorded in the result and then filled with its children and
 * those of its sub-layout. Arguments and properties may themselves be elements or resources, and
 * resources are looked up in the table that is installed during the build. Texts are localized
 * after the whole tree stands.
 */
#include "layout/LayoutBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "layout/AssetMediator.h"
#include "layout/DisplayObjectHandler.h"
#include "layout/LayoutResources.h"
#include "layout/LocalizationHandler.h"
#include "platform/display/Image.h"

namespace vyx {
namespace {

using namespace layoutformat;

// Sub-layouts multiply, so small files could ask for more than the stack or the memory holds.
constexpr int MAX_DEPTH = 128;
constexpr int MAX_ELEMENTS = 50'000;

/// Sizes set the scale and are measured unrotated, so the order of these matters.
int rankOf(std::string_view name) {
  // Properties not named here get rank 0 and are set first; rotation comes last.
  if (name == "x" || name == "y") return 1;
  if (name == "width" || name == "height") return 2;
  if (name == "scaleX" || name == "scaleY") return 3;
  return name == "rotation" ? 4 : 0;
}

/// One build. It keeps its table installed while it lives, and then puts back that of a build around it.
class Build {
public:
  // The initializer reads the outer table before the body installs the new one; the other way
  // round, the destructor would restore the wrong table.
  explicit Build(BuiltLayout& result) : result_(result), outerTable_(AssetMediator::textureCache()) {
    AssetMediator::setTextureCache(result.textureCache);
  }
  Build(const Build&) = delete;
  Build& operator=(const Build&) = delete;
  ~Build() { AssetMediator::setTextureCache(outerTable_); }

  Ref<DisplayObject> displayObject(const Json& data) {
    auto object = element(data).as<DisplayObject>();
    if (!object) throw Error(fmt::format("\"{}\" is no display object", data["cls"].textOr({})));
    return object;
  }

private:
  Ref<Element> element(const Json& data) {
    // Depth counts the elements open at this moment, the other counter all of the build, including
    // those in arguments, properties and sub-layouts. A throw leaves `depth_` raised, which does
    // no harm because an error from here ends the whole build.
    if (++depth_ > MAX_DEPTH || ++elements_ > MAX_ELEMENTS) throwError("too many elements");
    auto made = construct(data);
    auto* object = dynamic_cast<DisplayObject*>(made.get());
    // Done before the properties are applied, so that a layout can still make an image touchable.
    if (dynamic_cast<Image*>(object)) object->setTouchable(false);
    applyParams(*made, data);
    if (object) {
      // Recorded after the element's own properties and before its children, so a parent precedes
      // its children in `params` and the pose is the one the layout gave.
      result_.params.push_back({object, data, BuiltLayout::poseOf(*object)});
      if (auto* container = object->asContainer()) fill(*container, data);
      DisplayObjectHandler::onCreate(*object, data);
    }
    --depth_;
    return made;
  }

  /// `value` has a class.
  PropertyValue created(const Json& value, const Json& owner) {
    const Kind kind = kindOf(value);
    return kind == Kind::Element ? element(value) : resolveResource(value, kind, owner);
  }

  Ref<Element> construct(const Json& data) {
    const ElementClass* cls = classOf(data);
    if (!cls) throw Error(fmt::format("class \"{}\" not found", data["cls"].textOr({})));
    std::vector<PropertyValue> arguments;
    for (const Json& argument : data["constructorParams"].items()) {
      // Arguments after the ninth are ignored.
      if (arguments.size() == MAX_ARGUMENTS) break;
      // A plain argument is wrapped in an object and found under "value"; one with a class is
      // itself the value.
      arguments.push_back(hasClass(argument) ? created(argument, data) : argument["value"]);
    }
    try {
      return cls->create(arguments);
    } catch (const Error& error) {
      // Only a failure of the constructor itself leads here. Errors in building the arguments
      // arise before the `try` and are passed on.
      return constructBare(*cls, error);
    }
  }

  static Ref<Element> constructBare(const ElementClass& cls, const Error& firstError) {
    try {
      return cls.create({});
    } catch (const Error&) {
      // If the class cannot be made without arguments either, the first error is reported, since
      // that one concerns the arguments the layout gave.
      throw Error(fmt::format("{} (class \"{}\")", firstError.what(), cls.name), firstError.place());
    }
  }

  void applyParams(Element& element, const Json& data) {
    const Json::Members& params = data["params"].members();
    std::vector<std::tuple<int, std::string_view, const Json*>> ordered;
    ordered.reserve(params.size());
    for (const auto& [name, value] : params) ordered.emplace_back(rankOf(name), name, &value);
    // Sorted by rank and then by name, so the order in the file does not matter: rotation, width,
    // x and alpha are set as alpha, x, width, rotation.
    std::ranges::sort(ordered);
    for (const auto& [rank, name, value] : ordered) {
      element.setProperty(name, hasClass(*value) ? created(*value, data) : *value);
    }
  }

  void fill(DisplayObjectContainer& container, const Json& data) {
    for (const Json& child : data["children"].items()) {
      if (!isForEditor(child)) container.addChild(displayObject(child));
    }
    // The element's own children come first, those of the sub-layout after them.
    if (const auto source = sourceOf(data); !source.empty()) appendSource(container, source);
  }

  void appendSource(DisplayObjectContainer& container, std::string_view name) {
    const Json file = AssetMediator::getExternalData(name);
    try {
      if (file.isNull()) throwError("not found");
      // Only layouts still being built are in the list. A layout that includes itself through
      // another is stopped, while the same one used twice side by side is allowed, as it is popped
      // in between.
      if (std::ranges::find(sources_, name) != sources_.end()) throwError("it includes itself");
      sources_.push_back(name);
      const auto root = displayObject(rootOf(file));
      sources_.pop_back();
      if (const auto* donor = DisplayTreeUtil::contentOf(*root)) {
        // Only the children move over; the root of the sub-layout does not join the tree. The list
        // is copied because `addChild` may change the donor's list during the walk.
        for (const auto& child : std::vector(donor->children())) container.addChild(child);
      }
    } catch (const std::exception& error) {
      // Each level adds its name, so an error in a nested layout lists the way to it, outermost
      // first.
      failIn(name, error);
    }
  }

  BuiltLayout& result_;
  Ref<TextureTable> outerTable_;
  /// The sub-layouts being built, outermost first.
  std::vector<std::string_view> sources_;
  int depth_ = 0;
  int elements_ = 0;
};

}  // namespace

Ref<BuiltLayout> LayoutBuilder::build(const Json& layoutData, const Ref<TextureTable>& textures) {
  auto result = make<BuiltLayout>();
  result->data = parsed(layoutData);
  result->textureCache = textures ? textures : AssetMediator::textureCache();
  // `Build` is a temporary, so the outer table is back in place by the end of this line, before
  // the texts are localized.
  result->object = Build(*result).displayObject(rootOf(result->data));
  for (const auto& entry : result->params) {
    const Json& key = entry.data["customParams"]["localizeKey"];
    if (!key.textOr({}).empty()) LocalizationHandler::localize(*entry.element, key.text());
  }
  return result;
}

Ref<DisplayObject> LayoutBuilder::create(const Json& layoutData, const Ref<TextureTable>& textures) {
  return build(layoutData, textures)->object;
}

}  // namespace vyx
