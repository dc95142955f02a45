/*
 * Reads a report definition from TOML into a ReportDefinition. DefinitionReader goes through the
 * main file and its includes, each include before the file that names it, so that later values
 * replace earlier ones. Bands and sections are only remembered as nodes on the way; once all files
 * are in, each section is built by stacking its bands. The Convert overloads turn single nodes
 * into typed values, and Keys wraps a table so that unknown keys are refused. Any problem ends the
 * reading with an Exception that names the file.
 */
#include "host/cli/definition_reader.h"

#include <toml++/toml.h>

#include <algorithm>
#include <set>

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha::host {
namespace {

namespace fs = std::filesystem;

// Used both ways: ReadWord finds the type for a word, and TypeName the word for a type.
constexpr std::pair<std::string_view, ParamType> kParamTypes[] = {
    {"text", ParamType::Text},   {"integer", ParamType::Integer},      {"decimal", ParamType::Decimal},
    {"date", ParamType::Date},   {"boolean", ParamType::Boolean},      {"choice", ParamType::Choice},
    {"codes", ParamType::Codes}, {"text_codes", ParamType::TextCodes}, {"check_list", ParamType::CheckList},
};
constexpr std::pair<std::string_view, Alignment> kAlignments[] = {
    {"left", Alignment::Left}, {"center", Alignment::Center}, {"right", Alignment::Right}};
// The flag goes into the definition's writesFolder.
constexpr std::pair<std::string_view, bool> kOutputs[] = {{"pdf", false}, {"folder", true}};

[[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) {
  throw Exception(Format("%s:%d: %s", {where.path ? *where.path : "", where.begin.line, problem}));
}

const toml::array& ArrayOf(const toml::node& node) {
  if (!node.is_array()) Fail(node.source(), "a list is expected");
  return *node.as_array();
}

const toml::table& TableOf(const toml::node& node) {
  if (!node.is_table()) Fail(node.source(), "a table is expected");
  return *node.as_table();
}

template <typename T>
void Convert(const toml::node& node, T& target) {
  // The library converts between number types when nothing is lost, so a whole number such as 12
  // is accepted where a double is wanted.
  const auto value = node.value<T>();
  if (!value) Fail(node.source(), "the value has the wrong type");
  target = *value;
}

void Convert(const toml::node& node, Condition& target) {
  std::string text;
  Convert(node, text);
  target = Condition(text);
}

/// True, false or a condition.
void Convert(const toml::node& node, std::optional<Condition>& target) {
  if (!node.is_boolean()) return Convert(node, target.emplace());
  // True gives a condition built without text, and false clears the target, which also undoes a
  // condition set by an included file.
  target = node.value_or(false) ? std::optional(Condition()) : std::nullopt;
}

// Both are declared before either is defined so that they can nest. Lookup by argument would not
// find them for types such as std::string, which belong to other namespaces.
template <typename T>
void Convert(const toml::node& node, std::optional<T>& target);
template <typename T>
void Convert(const toml::node& node, std::vector<T>& target);

template <typename T, std::size_t kCount>
std::array<T, kCount> Tuple(const toml::node& node) {
  const toml::array& items = ArrayOf(node);
  // The length must match exactly, so a rectangle takes four numbers: [10, 20, 100, 12] is x 10, y
  // 20, width 100 and height 12.
  if (items.size() != kCount) Fail(node.source(), Format("a list of %d values is expected", {kCount}));
  std::array<T, kCount> values{};
  for (std::size_t index = 0; index < kCount; ++index) Convert(items[index], values[index]);
  return values;
}

void Convert(const toml::node& node, Rect& target) {
  const auto [x, y, width, height] = Tuple<double, 4>(node);
  target = {x, y, width, height};
}

void Convert(const toml::node& node, Choice& target) {
  const auto [value, caption] = Tuple<std::string, 2>(node);
  target = {value, caption};
}

void Convert(const toml::node& node, ParamLookup& target) {
  const auto [table, column] = Tuple<std::string, 2>(node);
  target = {table, column};
}

template <typename T>
void Convert(const toml::node& node, std::optional<T>& target) {
  Convert(node, target.emplace());
}

template <typename T>
void Convert(const toml::node& node, std::vector<T>& target) {
  // A list replaces the earlier one as a whole; an including file cannot append to the list of an
  // included one.
  target.clear();
  for (const toml::node& item : ArrayOf(node)) Convert(item, target.emplace_back());
}

/// One table being read. It remembers the keys asked for, so that a misspelt one does not pass unseen.
class Keys {
 public:
  explicit Keys(const toml::node& node) : table_(TableOf(node)) {}

  const toml::node* Find(std::string_view key) {
    // Noted even if the key is absent. The set holds views, so a key must outlive this object; the
    // callers pass literals.
    asked_.insert(key);
    return table_.get(key);
  }

  /// Leaves the target as it is, and returns false, when the key is absent.
  template <typename T>
  bool Read(std::string_view key, T& target) {
    const toml::node* node = Find(key);
    if (node) Convert(*node, target);
    return node != nullptr;
  }

  template <typename T>
  void Require(std::string_view key, T& target) {
    // An absent key has no position, so the error points at the table that should hold it.
    if (!Read(key, target)) Fail(table_.source(), Format("\"%s\" is missing", {key}));
  }

  template <typename T, std::size_t kCount>
  void ReadWord(std::string_view key, const std::pair<std::string_view, T> (&words)[kCount], T& target) {
    std::string word;
    // An absent key keeps the target, which may come from an included file. The word itself must
    // match exactly.
    if (!Read(key, word)) return;
    const auto found = std::ranges::find(words, word, &std::pair<std::string_view, T>::first);
    if (found == std::end(words)) Fail(table_.source(), Format("\"%s\" is no value of \"%s\"", {word, key}));
    target = found->second;
  }

  void ForEachItem(std::string_view key, const std::function<void(const toml::node&)>& read) {
    if (const toml::node* node = Find(key)) std::ranges::for_each(ArrayOf(*node), read);
  }

  void ForEachEntry(std::string_view key, const std::function<void(std::string, const toml::node&)>& read) {
    if (const toml::node* node = Find(key)) {
      for (const auto& [name, value] : TableOf(*node)) read(std::string(name.str()), value);
    }
  }

  void RefuseOthers() const {
    // Call this after the last read: a key not asked for by then counts as unknown, even if it is
    // a valid one.
    for (const auto& [key, value] : table_) {
      if (!asked_.contains(key.str())) Fail(value.source(), Format("unknown key \"%s\"", {key.str()}));
    }
  }

 private:
  const toml::table& table_;
  std::set<std::string_view> asked_;
};

/// The entry that the table names, added if it is new.
template <typename Entry>
Entry& EntryNamed(Keys& keys, std::vector<Entry>& entries) {
  // Because an existing entry is returned, an including file can change a single field of a
  // parameter or query and keep the rest. The reference holds only until the vector grows.
  std::string name;
  keys.Require("name", name);
  const auto found =
      std::ranges::find_if(entries, [&](const Entry& entry) { return SameText(entry.name, name); });
  return found != entries.end() ? *found : entries.emplace_back(Entry{.name = name});
}

void ReadParam(const toml::node& node, std::vector<ParamDefinition>& params) {
  Keys keys(node);
  ParamDefinition& param = EntryNamed(keys, params);
  keys.Read("label", param.label);
  // Choices alone turn a text parameter into a choice. An explicit type is read afterwards and
  // wins, so choices with type "codes" give Codes.
  if (keys.Read("choices", param.choices) && param.type == ParamType::Text) param.type = ParamType::Choice;
  keys.ReadWord("type", kParamTypes, param.type);
  // Must follow the type, and fills in the two captions only when neither this file nor an
  // included one gave choices.
  if (param.type == ParamType::Boolean && param.choices.empty()) param.choices = {{"1", "Sim"}, {"0", "Não"}};
  keys.Read("default", param.defaultText);
  keys.Read("min", param.min);
  keys.Read("max", param.max);
  keys.Read("lookup", param.lookup);
  keys.Read("separator", param.separatorColumn);
  keys.Read("period_start", param.periodStart);
  keys.Read("required", param.required);
  keys.Read("optional", param.optional);
  keys.Read("enabled", param.enabled);
  keys.Read("hidden", param.hidden);
  keys.RefuseOthers();
}

void ReadQuery(const toml::node& node, std::vector<QueryDefinition>& queries) {
  Keys keys(node);
  QueryDefinition& query = EntryNamed(keys, queries);
  keys.Read("sql", query.sql);
  keys.Read("index", query.index);
  keys.RefuseOthers();
}

void ReadLabel(Keys& keys, LayoutObject& label) {
  keys.Require("text", label.text);
  keys.Require("at", label.rect);
  keys.ReadWord("align", kAlignments, label.style.alignment);
  keys.Read("size", label.style.size);
  keys.Read("max_size", label.maxSize);
  keys.Read("bold", label.style.bold);
  keys.Read("italic", label.style.italic);
  keys.Read("wrap", label.wrap);
  // A caption brings a border with it. ReadObject reads "border" later, so the file can still
  // switch it off.
  label.border = keys.Read("caption", label.caption);
}

LayoutObject ReadObject(const toml::node& node, double fontSize) {
  Keys keys(node);
  LayoutObject object{.style = {.size = fontSize}};
  // The first of box, line and image that is present decides the kind, and without them the object
  // is a label. Keys of another kind are then never asked for: "text" beside "box" is refused as
  // unknown.
  if (keys.Read("box", object.rect)) {
    object.kind = ObjectKind::Box;
    object.border = true;
  } else if (keys.Read("line", object.rect)) {
    object.kind = ObjectKind::Line;
    keys.Read("dashed", object.dashed);
  } else if (keys.Read("image", object.name)) {
    object.kind = ObjectKind::Image;
    keys.Require("at", object.rect);
  } else {
    ReadLabel(keys, object);
  }
  keys.Read("name", object.name);
  keys.Read("when", object.when);
  keys.Read("border", object.border);
  keys.Read("shaded", object.shaded);
  keys.RefuseOthers();
  return object;
}

void ReadListing(const toml::node& node, Listing& listing) {
  // Reads into the listing gathered so far, so keys that this file leaves out keep the values of
  // its includes.
  Keys keys(node);
  keys.Read("group", listing.groupColumns);
  keys.Read("header", listing.header);
  keys.Read("detail", listing.detail);
  keys.Read("footer", listing.footer);
  keys.Read("summary", listing.summary);
  keys.Read("page_per_group", listing.pagePerGroup);
  keys.Read("copies", listing.copiesParam);
  keys.RefuseOthers();
}

class DefinitionReader {
 public:
  // Callable only on a temporary, since it moves the definition out and leaves the reader spent.
  // The name comes from the main file, not from its includes.
  ReportDefinition Read(const fs::path& file) && {
    folder_ = file.parent_path();
    definition_.name = file.stem().string();
    ReadFile(file);
    // Sections come last, so that a band overridden by the including file is the one that they stack.
    for (const toml::node* node : sections_) definition_.sections.push_back(ReadSection(*node));
    // Waits until all files are read, because the two parameters of a period may come from
    // different ones.
    CheckPeriods(file);
    return std::move(definition_);
  }

 private:
  // Sixteen bands may be nested within each other; one more is an error. Without the limit a band
  // that names itself would recurse without end.
  static constexpr int kMaxBandDepth = 16;

  /// A period runs from one date parameter to another of the same definition.
  void CheckPeriods(const fs::path& file) const {
    const auto isDate = [this](std::string_view name) {
      return std::ranges::any_of(definition_.params, [name](const ParamDefinition& param) {
        return SameText(param.name, name) && param.type == ParamType::Date;
      });
    };
    for (const ParamDefinition& param : definition_.params) {
      // A parameter without a period start passes. Otherwise both ends must be dates, so a text
      // parameter with a period start is refused.
      if (param.periodStart.empty() || (param.type == ParamType::Date && isDate(param.periodStart))) continue;
      throw Exception(Format("%s: the period of %s does not start at a date parameter \"%s\"",
                             {file.string(), param.name, param.periodStart}));
    }
  }

  void ReadFile(const fs::path& file) {
    // The entry is made before the includes are followed, so a file reached twice, or one that
    // includes itself, is read once. Normalizing lets "a/../b.toml" and "b.toml" count as the same
    // file.
    const auto [entry, isNew] = files_.try_emplace(file.lexically_normal());
    if (!isNew) return;
    try {
      entry->second = toml::parse_file(file.string());
    } catch (const toml::parse_error& error) {
      Fail(error.source(), error.description());
    }

    Keys keys(entry->second);
    std::vector<std::string> includes;
    keys.Read("include", includes);
    // Includes come before this file's own keys so that the latter override them. Paths start at
    // the main definition's folder, even for an include named by another include.
    for (const std::string& include : includes) ReadFile(folder_ / include);

    keys.Read("plugin", definition_.plugin);
    keys.Read("title", definition_.title);
    keys.ReadWord("output", kOutputs, definition_.writesFolder);
    keys.Read("landscape", definition_.landscape);
    keys.Read("stretch", definition_.stretch);
    if (const toml::node* listing = keys.Find("listing")) ReadListing(*listing, definition_.listing);
    keys.ForEachItem("parameters", [this](const auto& node) { ReadParam(node, definition_.params); });
    keys.ForEachItem("query", [this](const auto& node) { ReadQuery(node, definition_.queries); });
    // Sections add up over the files, those of the includes first, whereas a band of the same name
    // replaces the earlier one.
    keys.ForEachItem("section", [this](const auto& node) { sections_.push_back(&node); });
    keys.ForEachEntry("band", [this](auto name, const auto& node) { bands_[name] = &node; });
    keys.ForEachEntry("fragments",
                      [this](auto name, const auto& node) { Convert(node, definition_.fragments[name]); });
    keys.RefuseOthers();
  }

  SectionDefinition ReadSection(const toml::node& node) const {
    Keys keys(node);
    SectionDefinition section;
    keys.Require("number", section.number);
    keys.Read("when", section.when);
    keys.Read("zebra", section.zebra);
    keys.Read("columns", section.columns);
    if (section.columns < 1) Fail(node.source(), "a section has at least one column");
    // Starts from the default text size at height 0; the height grows as bands are stacked.
    Stack(keys, TextStyle().size, 0, section);
    return section;
  }

  /// Adds the bands and the objects of a section or band below what the section holds so far.
  void Stack(Keys& keys, double fontSize, int depth, SectionDefinition& section) const {
    // The size is passed by value: it reaches the bands and objects inside, but not the neighbours
    // of this band.
    keys.Read("size", fontSize);
    keys.ForEachItem("bands", [&](const toml::node& name) {
      const auto band = bands_.find(name.value_or(std::string_view()));
      if (band == bands_.end()) Fail(name.source(), "there is no such band");
      if (depth == kMaxBandDepth) Fail(name.source(), "the band stacks itself");
      Keys bandKeys(*band->second);
      Stack(bandKeys, fontSize, depth + 1, section);
    });
    keys.ForEachItem("objects", [&](const toml::node& object) {
      // Positions in the file are relative to the band, so the height already stacked is added.
      // After bands of 20 and 15, an object of the section at y 5 lands at 40.
      section.objects.emplace_back(ReadObject(object, fontSize)).rect.y += section.height;
    });
    double height = 0;
    keys.Read("height", height);
    // Added only after the objects are placed, since they lie within this height. With 35 stacked
    // and a height of 10, the section is now 45 high.
    section.height += height;
    keys.RefuseOthers();
  }

  fs::path folder_;
  // Owns the parsed tables that bands_ and sections_ point into. Map entries do not move when
  // others are added, so those pointers stay valid through nested includes.
  std::map<fs::path, toml::table> files_;
  NameMap<const toml::node*> bands_;
  std::vector<const toml::node*> sections_;
  ReportDefinition definition_;
};

}  // namespace

ReportDefinition ReadDefinition(const fs::path& file) { return DefinitionReader().Read(file); }

std::string_view TypeName(ParamType type) {
  // A new ParamType needs its row in kParamTypes, since the search result is used directly.
  return std::ranges::find(kParamTypes, type, &std::pair<std::string_view, ParamType>::second)->first;
}

}  // namespace folha::host
