/*
 * Builds the frames of a set of XML layouts in two phases. First each file is parsed into nodes,
 * with its templates and its top-level elements kept apart; then the nodes are built into widgets,
 * templates before the frame's own attributes, with parameters filled in on the way. Reading must
 * be finished before building starts, since a file may use templates or parents from a later one
 * and the build keeps pointers to nodes. Anchors to other frames are collected during the build
 * and resolved at its end, when their targets exist. Values that cannot be used surface as BadData
 * with a path and a line.
 */
#include "standin/toolkit/layout_loader.h"

#include <pugixml.hpp>

#include <deque>

#include "standin/bad_data.h"
#include "standin/data_files.h"
#include "standin/toolkit/layout_attributes.h"
#include "standin/toolkit/toolkit.h"

namespace vorn::standin {
namespace {

constexpr std::string_view kParameterPrefix = "with-";
constexpr std::string_view kParentMark = "$parent";
constexpr std::string_view kHandlerPrefix = "On";
// Limits how deep elements and templates nest and how long a chain of derived templates is, so
// that a cycle ends in an error instead of endless recursion.
constexpr int kMaxNesting = 64;
constexpr int kMaxRepeat = 10000;

// Nodes point to this and hold views into the document, so it must neither move nor die while they
// are in use. The text is kept beside the document for turning offsets into line numbers.
struct Source {
  std::string path;
  std::string text;
  pugi::xml_document document;
};

using Parameter = std::pair<std::string_view, std::string_view>;

// An element, sorted out once however often it is built. Its texts point into the source's document.
struct Node {
  const Source* source = nullptr;
  std::ptrdiff_t offset = 0;
  std::optional<Kind> kind;
  std::string_view name, templateName, parentName, relativeName, triggers;
  // "step" and "from" have defaults because buildRepeated parses them even when the element
  // doesn't give them.
  std::string_view repeat, columns, step = "0 0", from = "1";
  std::vector<std::pair<AttributeSetter, std::string_view>> attributes;
  std::vector<std::pair<Trigger, std::string_view>> handlers;
  std::vector<Parameter> parameters;
  std::vector<Node> children;
};

constexpr std::pair<std::string_view, std::string_view Node::*> kStructuralAttributes[] = {
    {"name", &Node::name},         {"template", &Node::templateName},
    {"parent", &Node::parentName}, {"relative", &Node::relativeName},
    {"on", &Node::triggers},       {"repeat", &Node::repeat},
    {"columns", &Node::columns},   {"step", &Node::step},
    {"from", &Node::from}};

[[noreturn]] void Fail(const Node& node, std::string_view what) {
  throw BadData(node.source->path, LineAt(node.source->text, node.offset), what);
}

// The setters come first, then the structural names, then the two prefixes. The handler prefix is
// cut off before the lookup, so "OnClick" is looked up as "Click". A name that fits nowhere is an
// error, which catches misspellings.
void ReadAttribute(Node& node, std::string_view name, std::string_view value) {
  if (const AttributeSetter setter = FindAttribute(name)) {
    node.attributes.emplace_back(setter, value);
    return;
  }
  for (const auto& [known, field] : kStructuralAttributes) {
    if (known != name) continue;
    node.*field = value;
    return;
  }
  const std::optional<Trigger> trigger =
      name.starts_with(kHandlerPrefix) ? FindTrigger(name.substr(kHandlerPrefix.size())) : std::nullopt;
  if (name.starts_with(kParameterPrefix)) {
    node.parameters.emplace_back(name.substr(kParameterPrefix.size()), value);
  } else if (trigger) {
    node.handlers.emplace_back(*trigger, value);
  } else {
    Fail(node, fmt::format("unknown attribute \"{}\"", name));
  }
}

Node ReadNode(const Source& source, pugi::xml_node element, bool isTemplate = false) {
  Node node{.source = &source, .offset = element.offset_debug()};
  const std::string_view kind = isTemplate ? element.attribute("kind").value() : element.name();
  node.kind = FindKind(kind);
  // A template may leave out its kind, but not give an unknown one. Text between elements also
  // ends here, because pugixml gives it as a child with an empty name.
  if (!node.kind && !(isTemplate && kind.empty())) Fail(node, fmt::format("unknown element \"{}\"", kind));
  for (const pugi::xml_attribute attribute : element.attributes()) {
    const std::string_view name = attribute.name();
    if (!isTemplate || name != "kind") ReadAttribute(node, name, attribute.value());
  }
  for (const pugi::xml_node child : element.children()) node.children.push_back(ReadNode(source, child));
  return node;
}

// The values of the `{name}` parameters at one place in a layout.
struct Scope {
  const Scope* outer = nullptr;
  std::vector<std::pair<std::string_view, std::string>> values;

  const std::string* findOwn(std::string_view name) const {
    for (const auto& [known, value] : values) {
      if (known == name) return &value;
    }
    return nullptr;
  }

  // The innermost scope that knows the name wins, so the {i} of an inner repetition hides that of
  // an outer one.
  const std::string& find(std::string_view name) const {
    if (const std::string* value = findOwn(name)) return *value;
    if (!outer) throw std::invalid_argument(fmt::format("unknown parameter {{{}}}", name));
    return outer->find(name);
  }

  // Answers `text` itself when it has no parameter, and otherwise builds the result in `buffer`.
  std::string_view expand(std::string_view text, std::string& buffer) const {
    std::size_t open = text.find('{');
    if (open == std::string_view::npos) return text;
    buffer.clear();
    // With i = 3, "Slot{i}Icon" appends "Slot" and "3", and "Icon" remains for the end. Values
    // that were put in are not searched for further parameters, and an opening brace that is never
    // closed stays as plain text. A result in the buffer lasts until the buffer's next use, so
    // callers parse or copy it first.
    for (; open != std::string_view::npos; open = text.find('{')) {
      const std::size_t close = text.find('}', open);
      if (close == std::string_view::npos) break;
      buffer.append(text.substr(0, open)).append(find(text.substr(open + 1, close - open - 1)));
      text.remove_prefix(close + 1);
    }
    return buffer.append(text);
  }
};

class Loader {
 public:
  Loader(Toolkit& toolkit, const Registry& registry) : toolkit_(toolkit), registry_(registry) {}

  void read(const std::string& path) {
    Source& source = sources_.emplace_back();
    source.path = path;
    source.text = ReadFile(path);
    // pugixml parses a copy of its own here, so `source.text` stays as it was read and the offsets
    // still fit it.
    const pugi::xml_parse_result parsed = source.document.load_buffer(source.text.data(), source.text.size());
    if (!parsed) throw BadData(path, LineAt(source.text, parsed.offset), parsed.description());
    const pugi::xml_node root = source.document.child("Ui");
    if (!root) throw BadData(path, 1, "a layout is one <Ui> element");

    for (const pugi::xml_node element : root.children()) {
      if (std::string_view(element.name()) != "Template") {
        topLevel_.push_back(ReadNode(source, element));
        continue;
      }
      Node node = ReadNode(source, element, true);
      // The name is a view into the document, not into the node, so it stays valid when the node
      // is moved below.
      const std::string_view name = node.name;
      // Templates of all the files share one set of names, so this also catches the same name in
      // two files.
      if (templates_.contains(name)) Fail(node, fmt::format("template \"{}\" is declared twice", name));
      templates_.emplace(name, std::move(node));
    }
  }

  void buildAll() {
    // A frame that is grafted onto another file's waits until that one exists.
    std::vector<const Node*> waiting;
    for (const Node& node : topLevel_) waiting.push_back(&node);
    while (!waiting.empty()) {
      // Each pass builds the frames whose parent exists by now, including parents built earlier in
      // the same pass. A pass that builds nothing can't be followed by a better one, so the first
      // frame left over is reported.
      if (std::erase_if(waiting, [this](const Node* node) { return buildTopLevel(*node); }) > 0) continue;
      Fail(*waiting.front(), fmt::format("unknown parent \"{}\"", waiting.front()->parentName));
    }
    resolveAnchors();
  }

 private:
  struct Link {
    Widget* widget;
    std::string relative;
    const Node* node;
  };

  bool buildTopLevel(const Node& node) {
    Widget* parent = node.parentName.empty() ? &toolkit_.root() : toolkit_.find(node.parentName);
    if (parent) build(node, *parent, Scope{}, 0);
    return parent;
  }

  void build(const Node& node, Widget& parent, const Scope& scope, int depth) {
    // Going into a template and on to its children adds 2 to the depth, so a template that
    // contains itself is built at 0, 2, 4 and so on, and is refused at 66.
    if (depth > kMaxNesting) Fail(node, "a template contains itself");
    try {
      if (node.repeat.empty()) {
        buildOne(node, parent, scope, depth);
      } else {
        buildRepeated(node, parent, scope, depth);
      }
    } catch (const std::invalid_argument& error) {
      Fail(node, error.what());
    }
  }

  void buildRepeated(const Node& node, Widget& parent, const Scope& outer, int depth) {
    const int count = ParseInteger(outer.expand(node.repeat, buffer_));
    const int first = ParseInteger(outer.expand(node.from, buffer_));
    const int columns = node.columns.empty() ? 0 : ParseInteger(outer.expand(node.columns, buffer_));
    const Point step = ParsePoint(outer.expand(node.step, buffer_));
    if (count < 0 || count > kMaxRepeat) Fail(node, "the repetition count is out of range");
    for (int k = 0; k < count; ++k) {
      Widget& widget = buildOne(node, parent, {&outer, {{"i", std::to_string(first + k)}}}, depth);
      // With 3 columns and a step of "10 20", k = 4 lies 1 across and 1 down and moves by 10, 20.
      // Without columns k counts for both axes, so a step of "0 20" makes a vertical list and one
      // with both numbers a diagonal.
      const int across = columns > 0 ? k % columns : k, down = columns > 0 ? k / columns : k;
      // Added after the build, so the step counts from the offset that the frame or its template
      // has set.
      widget.placement.offset.x += step.x * across;
      widget.placement.offset.y += step.y * down;
      // Only an id that was given is counted up: an id of 5 becomes 5, 6, 7. Frames without one
      // keep the same clientId.
      if (hasId(node)) widget.clientId += k;
    }
  }

  Widget& buildOne(const Node& node, Widget& parent, const Scope& scope, int depth) {
    std::string name = frameName(node.name, parent, scope);
    if (toolkit_.find(name)) Fail(node, fmt::format("the name \"{}\" is used twice", name));
    Widget& widget = toolkit_.create(std::move(name), parent);
    widget.kind = node.kind.value_or(Kind::Frame);
    // Set before any attributes are applied, so that "clip" in a template or on the frame can
    // still change it.
    widget.clips = widget.kind == Kind::Scroll || widget.kind == Kind::List;

    if (const Node* base = templateOf(node)) {
      applyTemplate(*base, widget, parametersOf(node, scope), depth + 1);
    }
    // The frame comes after its template to override it, and with the outer scope: the template's
    // parameters are not visible in the frame's own attributes and children.
    apply(node, widget, scope, depth);

    // Checked only now because the layer may come from the template as well as from the frame.
    if (&parent == &toolkit_.root() && !widget.layer) Fail(node, "a top-level frame needs a layer");
    checkStyle(node, widget.look.texture, widget.look.region);
    if (widget.kind == Kind::Bar || widget.kind == Kind::Slider) {
      checkStyle(node, widget.extras().gauge.bar, std::nullopt);
      checkStyle(node, widget.extras().gauge.thumb, std::nullopt);
    }
    return widget;
  }

  const Node* templateOf(const Node& node) const {
    if (node.templateName.empty()) return nullptr;
    const Node* base = FindIn(templates_, node.templateName);
    if (!base) Fail(node, fmt::format("unknown template \"{}\"", node.templateName));
    return base;
  }

  // The instance's values, then the defaults of its template and of that one's templates.
  Scope parametersOf(const Node& instance, const Scope& outer) {
    // The first value found for a name stays, so with "8" on the instance, "4" in its template and
    // "2" in that one's base, the answer is 8. Defaults are expanded in the scope around the
    // instance too, so they can use the {i} of a repetition there.
    Scope scope{&outer};
    int depth = 0;
    for (const Node* node = &instance; node; node = templateOf(*node)) {
      // This loop has to run before the other walks along the templates: `declares`, `hasId` and
      // `applyTemplate` follow the same chain without a limit of their own.
      if (++depth > kMaxNesting) Fail(*node, "a template derives from itself");
      for (const auto& [name, value] : node->parameters) {
        if (!scope.findOwn(name)) scope.values.emplace_back(name, outer.expand(value, buffer_));
      }
    }
    for (const Parameter& given : instance.parameters) {
      // A parameter must have a default somewhere in the chain of templates; its use in braces
      // alone doesn't declare it.
      if (!declares(templateOf(instance), given.first)) {
        Fail(instance,
             fmt::format("template \"{}\" has no parameter \"{}\"", instance.templateName, given.first));
      }
    }
    return scope;
  }

  bool declares(const Node* node, std::string_view parameter) const {
    if (!node) return false;
    return std::ranges::count(node->parameters, parameter, &Parameter::first) > 0 ||
           declares(templateOf(*node), parameter);
  }

  bool hasId(const Node& node) const {
    // The setter identifies the attribute, since nodes keep setters and not names.
    static const AttributeSetter idSetter = FindAttribute("id");
    const auto isId = [](const auto& attribute) { return attribute.first == idSetter; };
    const Node* base = templateOf(node);
    return std::ranges::any_of(node.attributes, isId) || (base && hasId(*base));
  }

  void applyTemplate(const Node& node, Widget& widget, const Scope& scope, int depth) {
    // The base goes first so that the derived template can override it. Both use the one scope
    // made for the instance.
    if (const Node* base = templateOf(node)) applyTemplate(*base, widget, scope, depth);
    try {
      apply(node, widget, scope, depth);
    } catch (const std::invalid_argument& error) {
      // Gives the line in the template, and the frame's name to tell which of its uses failed.
      Fail(node, fmt::format("{} (in {})", error.what(), widget.name));
    }
  }

  void apply(const Node& node, Widget& widget, const Scope& scope, int depth) {
    for (const auto& [setter, value] : node.attributes) setter(widget, scope.expand(value, buffer_));
    for (const auto& [trigger, handler] : node.handlers) {
      const std::string_view name = scope.expand(handler, buffer_);
      // An empty name, such as a parameter with an empty default, leaves the trigger as it was.
      // This makes a handler optional in a template.
      if (!name.empty()) BindHandler(widget, trigger, name, registry_);
    }
    bindOwnHandlers(widget, node.triggers);
    if (!node.relativeName.empty()) {
      // Only the name is noted, as the target may not be built yet. A "$parent" in it means the
      // parent of this frame, not the frame itself.
      links_.push_back({&widget, frameName(node.relativeName, *widget.parent, scope), &node});
    }
    // The children come last, when the attributes and handlers of the frame that holds them are in
    // place.
    for (const Node& child : node.children) build(child, widget, scope, depth + 1);
  }

  void bindOwnHandlers(Widget& widget, std::string_view triggers) const {
    while (!triggers.empty()) {
      const std::string_view word = triggers.substr(0, triggers.find(' '));
      // The last word has no space after it, so the length is capped. "Click Hide" on a frame
      // named "Bag" binds "Bag_OnClick" and "Bag_OnHide"; two spaces in a row give an empty word,
      // which is refused.
      triggers.remove_prefix(std::min(word.size() + 1, triggers.size()));
      const std::optional<Trigger> trigger = FindTrigger(word);
      if (!trigger) throw std::invalid_argument(fmt::format("unknown kind of handler \"{}\"", word));
      BindHandler(widget, *trigger, fmt::format("{}_{}{}", widget.name, kHandlerPrefix, word), registry_);
    }
  }

  std::string frameName(std::string_view pattern, const Widget& parent, const Scope& scope) {
    pattern = scope.expand(pattern, buffer_);
    if (!pattern.starts_with(kParentMark)) return std::string(pattern);
    // A parent without a name passes the question on to namedParent. Under "Bag", "$parentIcon"
    // becomes "BagIcon".
    const std::string& prefix = parent.name.empty() ? parent.namedParent().name : parent.name;
    pattern.remove_prefix(kParentMark.size());
    std::string name;
    name.reserve(prefix.size() + pattern.size());
    return std::move(name.append(prefix).append(pattern));
  }

  void checkStyle(const Node& node, const std::string& style, const std::optional<TexRect>& region) const {
    if (style.empty() || toolkit_.metrics().hasStyle(style, region)) return;
    Fail(node, fmt::format("the skin has no style \"{}\"", style));
  }

  void resolveAnchors() {
    for (const auto& [widget, relative, node] : links_) {
      // Links stand in the order of the build, so when a template and its frame both name a
      // target, the frame's is set last and stays.
      widget->placement.relative = toolkit_.find(relative);
      if (!widget->placement.relative) Fail(*node, fmt::format("unknown anchor frame \"{}\"", relative));
    }
    for (const auto& [widget, relative, node] : links_) {
      std::size_t steps = 0;
      // Follows the anchor target where there is one and the parent otherwise, and so needs the
      // targets from the first loop. A walk in a ring would never reach the null at the top, so
      // the number of steps is limited.
      for (const Widget* at = widget; at; at = at->placement.relative ? at->placement.relative : at->parent) {
        if (++steps > links_.size() + kMaxNesting) Fail(*node, "the anchors form a ring");
      }
    }
    toolkit_.geometryChanged();
  }

  Toolkit& toolkit_;
  const Registry& registry_;
  // A deque, because adding a file to it leaves the earlier sources at their addresses, to which
  // their nodes point.
  std::deque<Source> sources_;
  std::unordered_map<std::string_view, Node> templates_;
  std::vector<Node> topLevel_;
  std::vector<Link> links_;
  std::string buffer_;
};

}  // namespace

void LoadLayouts(const std::vector<std::string>& files, Toolkit& toolkit, const Registry& registry) {
  toolkit.setCallbacks(registry);
  Loader loader(toolkit, registry);
  // The loader and its documents live only until the end of this call.
  for (const std::string& file : files) loader.read(file);
  loader.buildAll();
}

}  // namespace vorn::standin
