/*
 * Turns a report definition into sections that can be printed again and again with current values.
 * The constructor parses each object's text into literal pieces and bound sources; Find picks the
 * variant that applies, and Render reads the sources and fills the printed section. Changes made
 * through Named or Image last from one print to the next.
 */
#include "platform/report/layout.h"

#include "platform/core/error.h"
#include "platform/core/value.h"

namespace folha {

ReportObject::ReportObject(const LayoutObject& layout, const TextBinder& binder, const ReportImage* image)
    : style(layout.style), layout_(layout), binder_(binder), image_(image) {
  Parse(layout.text);
}

void ReportObject::SetCaption(std::string_view text) {
  Parse(text);
  captionSet_ = true;
}

void ReportObject::Parse(std::string_view text) {
  pieces_.clear();
  while (!text.empty()) {
    const auto open = text.find('[');
    const auto close = text.find(']', open);
    // A doubled bracket stands for one literal `[`, and has to be tested before the placeholder
    // case, which would also match it.
    if (text.starts_with("[[")) {
      pieces_.push_back({"["});
      text.remove_prefix(2);
    } else if (open == 0 && close != std::string_view::npos) {
      const std::string_view inside = text.substr(1, close - 1);
      const std::string_view name = inside.substr(0, inside.find(':'));
      // "C0:0.00" gives the name "C0" and the format "0.00". Without a colon the name takes all of
      // `inside`, and the `min` keeps substr from starting past the end, which would throw.
      const std::string_view format = inside.substr(std::min(name.size() + 1, inside.size()));
      pieces_.push_back({std::string(name), binder_(name, format)});
      text.remove_prefix(close + 1);
    } else {
      // The search starts at 1 so that a `[` that is never closed is taken as literal text, and
      // each pass consumes at least one character.
      const std::string_view literal = text.substr(0, text.find('[', 1));
      pieces_.push_back({std::string(literal)});
      text.remove_prefix(literal.size());
    }
  }
}

void ReportObject::Render(PrintedSection& section) const {
  std::string text;
  for (const Piece& piece : pieces_) {
    if (piece.source) {
      // The source is called once per print, and the same result serves both the value list and
      // the text.
      section.values.push_back({piece.text, piece.source()});
      text += section.values.back().text;
    } else {
      text += piece.text;
    }
  }
  // Must copy the text before the next line moves it away.
  if (captionSet_) section.values.push_back({layout_.name, text});
  section.objects.push_back({&layout_, std::move(text), style, image_ ? image_->Picture() : nullptr});
}

Layout::Layout(const ReportDefinition& definition, TextBinder binder, Condition::Reader reader)
    : binder_(std::move(binder)), reader_(std::move(reader)) {
  for (const SectionDefinition& sectionDefinition : definition.sections) {
    Section section{&sectionDefinition};
    for (const LayoutObject& object : sectionDefinition.objects) {
      // The size before the insertion is the index that the new object is about to get.
      if (!object.name.empty()) positions_[object.name].push_back(static_cast<int>(objects_.size()));
      // Image objects of one name share one picture, so loading it once changes them all.
      const ReportImage* image = object.kind == ObjectKind::Image ? &images_[object.name] : nullptr;
      // The sections keep pointers to these objects, which a deque leaves valid as it grows at the
      // end; a vector would move them.
      section.objects.push_back(&objects_.emplace_back(object, binder_, image));
    }
    sections_[sectionDefinition.number].push_back(std::move(section));
  }
}

const Layout::Section* Layout::Find(int number) const {
  const auto found = sections_.find(number);
  if (found == sections_.end()) throw Exception(Format("O relatório não tem a seção %d.", {number}));
  // Variants stand in definition order, so walking backwards finds the last one that holds.
  for (auto variant = found->second.rbegin(); variant != found->second.rend(); ++variant) {
    if (variant->definition->when.Holds(reader_)) return &*variant;
  }
  return nullptr;
}

std::vector<ReportObject*> Layout::Named(std::string_view name) {
  std::vector<ReportObject*> named;
  if (const auto found = positions_.find(name); found != positions_.end()) {
    for (const int position : found->second) named.push_back(&objects_[position]);
  }
  return named;
}

ReportImage* Layout::Image(std::string_view name) {
  const auto found = images_.find(name);
  return found == images_.end() ? nullptr : &found->second;
}

int Layout::IndexOf(std::string_view name) const {
  const auto found = positions_.find(name);
  // Positions were added in ascending order, so the front one is the first object.
  return found == positions_.end() ? -1 : found->second.front();
}

void Layout::Render(const Section& section, PrintedSection& printed) const {
  // Cleared first, so one PrintedSection can be filled again for each print.
  printed.objects.clear();
  printed.values.clear();
  for (const ReportObject* object : section.objects) {
    if (object->enabled && object->Definition().when.Holds(reader_)) object->Render(printed);
  }
}

}  // namespace folha
