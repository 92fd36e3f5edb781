/*
 * Loads the .json files below a folder into finished styles, kept by name, and finds the one that
 * fits a texture. SkinReader first gathers the raw entries of all files and then builds them on
 * demand: `named` returns a finished style or has `build` make it, and `build` goes back to
 * `named` for the names it meets, so a style is complete before another copies it. ReadField
 * passes a field to the Read overload for its member's type. An error met while building is tied
 * to the entry that caused it.
 */
#include "standin/display/skin.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <stdexcept>

#include "standin/bad_data.h"
#include "standin/data_files.h"

namespace vorn::standin {
namespace {

Rgba ReadColor(const Json& value) {
  const auto text = value.get<std::string>();
  // Only a text of nine characters is split into colour and alpha; any other length goes to
  // ParseColor whole. An ending of "80" gives 128 / 255, about 0.5.
  if (text.size() != std::string_view("#rrggbbaa").size()) return ToRgba(ParseColor(text));
  const char* end = text.data() + text.size();
  unsigned alpha = 0;
  if (std::from_chars(end - 2, end, alpha, 16).ptr != end) {
    throw std::runtime_error(fmt::format("\"{}\" is no colour", text));
  }
  return ToRgba(ParseColor(text.substr(0, text.size() - 2)), alpha / 255.0);
}

void Read(const Json& value, auto& field) { value.get_to(field); }
void Read(const Json& value, Rgba& field) { field = ReadColor(value); }
// A null in the file throws here, so it cannot take away a colour that came from "like".
void Read(const Json& value, std::optional<Rgba>& field) { field = ReadColor(value); }

void Read(const Json& value, std::vector<Rgba>& field) {
  // The new list replaces an inherited one instead of adding to it.
  field.clear();
  for (const Json& color : value) field.push_back(ReadColor(color));  // a lone colour iterates as itself
}

// Unlike the list of colours, this is not cleared first: letters inherited through "like" stay
// unless they are given again.
void Read(const Json& value, std::map<char, Rgba>& field) {
  for (const auto& [letter, color] : value.get_ref<const Json::object_t&>()) {
    if (letter.size() != 1) throw std::runtime_error(fmt::format("\"{}\" is not one letter", letter));
    field[letter[0]] = ReadColor(color);
  }
}

void Read(const Json& value, Rect& field) {
  // Fewer than four numbers throw.
  const auto [x, y, w, h] = value.get<std::array<double, 4>>();
  field = {x, y, w, h};
}

void Read(const Json& value, Shape& field) {
  const auto shape = ShapeNamed(value.get<std::string>());
  if (!shape) throw std::runtime_error(fmt::format("unknown shape {}", value.dump()));
  field = *shape;
}

// Gives members of different types one function signature, so that a single table can hold them
// all. The type of the member picks the Read overload.
template <auto Member>
void ReadInto(const Json& value, Style& style) {
  Read(value, style.*Member);
}

// Throws on an unknown name, so a misspelt field is reported and not ignored. "like" and "over"
// are not in the table because `build` handles them itself.
void ReadField(std::string_view name, const Json& value, Style& style) {
  static constexpr std::pair<std::string_view, void (*)(const Json&, Style&)> kFields[] = {
      {"place", ReadInto<&Style::place>},
      {"margin", ReadInto<&Style::margin>},
      {"inset", ReadInto<&Style::inset>},
      {"cover", ReadInto<&Style::cover>},
      {"shape", ReadInto<&Style::shape>},
      {"radius", ReadInto<&Style::radius>},
      {"fill", ReadInto<&Style::fill>},
      {"border", ReadInto<&Style::border>},
      {"borderWidth", ReadInto<&Style::borderWidth>},
      {"rim", ReadInto<&Style::rim>},
      {"lip", ReadInto<&Style::lip>},
      {"planks", ReadInto<&Style::planks>},
      {"mosaic", ReadInto<&Style::mosaic>},
      {"palette", ReadInto<&Style::palette>},
      {"grain", ReadInto<&Style::grain>},
      {"glyph", ReadInto<&Style::glyph>},
      {"glyphColor", ReadInto<&Style::glyphColor>},
      {"glyphScale", ReadInto<&Style::glyphScale>},
      {"frames", ReadInto<&Style::frames>},
      {"spin", ReadInto<&Style::spin>},
  };
  for (const auto& [field, read] : kFields) {
    if (field == name) return read(value, style);
  }
  throw std::runtime_error(fmt::format("unknown field \"{}\"", name));
}

// Compares lengths and letters byte by byte; '.' needs no colour. Without rows the loop does not
// run, so front() is not called on an empty list.
void CheckMosaic(const Style& style) {
  for (const std::string& row : style.mosaic) {
    if (row.size() != style.mosaic.front().size())
      throw std::runtime_error("the mosaic's rows differ in length");
    for (const char letter : row) {
      if (letter != '.' && !style.palette.contains(letter)) {
        throw std::runtime_error(fmt::format("the palette has no \"{}\"", letter));
      }
    }
  }
}

// A style may name one that stands later or in another file, so all are read before any is built.
class SkinReader {
 public:
  // Keys must be unique across all files. Each source points at its file's name inside `files_`,
  // so that list must not change afterwards.
  explicit SkinReader(const std::string& folder) : files_(FilesBelow(folder, ".json")) {
    for (const std::string& file : files_) {
      ForEachEntry(file, [&](const std::string& key, const Json& value) {
        const auto [source, fresh] = sources_.try_emplace(key, Source{&file, value});
        if (!fresh) throw std::runtime_error(fmt::format("\"{}\" is also in {}", key, *source->second.file));
      });
    }
  }

  // Callable only on a temporary, since it moves the styles out and leaves the reader spent.
  NameMap<Style> buildAll() && {
    for (const auto& [key, source] : sources_) named(key);
    return std::move(styles_);
  }

 private:
  struct Source {
    const std::string* file;
    Json value;
    bool begun = false;
  };

  // With a like b and b like a, building a sets its `begun`, b then asks for a, which is begun but
  // not finished, and that throws. The throw lies outside this call's own try, so the error lands
  // on b, the entry that refers back.
  const Style& named(const std::string& key) {
    if (const Style* style = FindIn(styles_, key)) return *style;
    Source* source = FindIn(sources_, key);
    if (!source) throw std::runtime_error(fmt::format("unknown style \"{}\"", key));
    if (std::exchange(source->begun, true))
      throw std::runtime_error(fmt::format("\"{}\" is made of itself", key));
    try {
      return styles_.emplace(key, build(source->value)).first->second;
    } catch (const BadData&) {
      // A nested call has already tied this error to its own entry; handling it again would blame
      // the entry that merely refers to it.
      throw;
    } catch (const std::exception& error) {
      // Only the file's reader knows the entry's line.
      ForEachEntry(*source->file, [&](const std::string& other, const Json&) {
        // Thrown inside the callback, so that it passes through the file's reader.
        if (other == key) throw std::runtime_error(error.what());
      });
      // Reached only if the second reading ends without meeting the key.
      throw BadData(error.what());
    }
  }

  Style build(const Json& value) {
    if (value.is_string()) {
      const auto name = value.get<std::string>();
      const auto glyph = GlyphStyle(name);
      return glyph ? *glyph : named(name);
    }
    if (!value.is_object()) throw std::runtime_error("a style is an object or a name");
    // The base comes first, wherever "like" stands in the object, so that the entry's own fields
    // override it. It may be a name or an object of its own.
    Style style = value.contains("like") ? build(value["like"]) : Style{};
    for (const auto& [name, field] : value.get_ref<const Json::object_t&>()) {
      if (name == "over") {
        // Layers replace the inherited ones; an empty array removes them.
        style.over.clear();
        for (const Json& layer : field.get_ref<const Json::array_t&>()) style.over.push_back(build(layer));
      } else if (name != "like") {
        ReadField(name, field, style);
      }
    }
    // Waits until all fields are in, since the rows may be inherited while the palette is new, or
    // the other way round.
    CheckMosaic(style);
    return style;
  }

  std::vector<std::string> files_;
  NameMap<Source> sources_;
  NameMap<Style> styles_;
};

}  // namespace

// "glyph:" with nothing after it gives a style with an empty glyph, not nullopt.
std::optional<Style> GlyphStyle(std::string_view name) {
  constexpr std::string_view kPrefix = "glyph:";
  if (!name.starts_with(kPrefix)) return std::nullopt;
  return Style{.glyph = std::string(name.substr(kPrefix.size())), .glyphScale = 1};
}

Skin::Skin(const std::string& folder) : styles_(SkinReader(folder).buildAll()) {}

const Style* Skin::find(std::string_view texture, const std::optional<TexRect>& region) const {
  if (region) {
    if (const Style* style = FindIn(styles_, fmt::format("{}@{},{}", texture, region->x, region->y)))
      return style;
  }
  if (const Style* style = FindIn(styles_, texture)) return style;
  for (auto slash = texture.rfind('/'); slash != std::string_view::npos; slash = texture.rfind('/')) {
    texture = texture.substr(0, slash);
    if (const Style* style = FindIn(styles_, fmt::format("{}/*", texture))) return style;
  }
  return nullptr;
}

}  // namespace vorn::standin
