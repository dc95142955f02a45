/*
 * Keeps what a print sends to its output, so that tests can query it afterwards. The host calls
 * BeginDocument, BeginPage, Print, Post and WriteFile while the report runs; each section takes
 * the document key last announced. Exit, failure, remark and dialogs do not come this way: whoever
 * runs the print fills them in when it is over. RecordingUser plays the person at the screen, with
 * answers set beforehand.
 */
#include "tests/support/recording.h"

#include <csignal>
#include <ostream>
#include <tuple>

#include "platform/report/report.h"

namespace folha::test {

const std::string& SectionRecord::operator[](std::string_view name) const {
  for (const auto& [shown, value] : vars) {
    // Names match by SameText, not by the map's own order, hence the walk instead of a lookup.
    if (SameText(shown, name)) return value;
  }
  throw Exception(Format("section %d of %s does not show %s", {section, report, name}));
}

bool SectionRecord::operator==(const SectionRecord& other) const {
  // Document, styles, picture and text are left out: two records that differ only in those count
  // as equal.
  return std::tie(report, page, section, vars) ==
         std::tie(other.report, other.page, other.section, other.vars);
}

std::vector<SectionRecord> Printout::Of(SectionNumber section, std::string_view report) const {
  std::vector<SectionRecord> found;
  for (const SectionRecord& record : sections) {
    if (record.Is(section) && (report.empty() || SameText(record.report, report))) found.push_back(record);
  }
  return found;
}

Texts Printout::Lines(SectionNumber section, const Texts& names, std::string_view report) const {
  Texts lines;
  for (const SectionRecord& record : Of(section, report)) {
    Texts values;
    // Throws when one of the prints does not show the name, so a misspelt name fails the test
    // instead of giving empty cells. For names C0 and C1 with values 7 and 9 the line is "7|9".
    for (const std::string& name : names) values.push_back(record[name]);
    lines.push_back(Join(values, "|"));
  }
  return lines;
}

std::vector<int> Printout::Sequence() const {
  std::vector<int> numbers;
  for (const SectionRecord& record : sections) {
    if (record.section != kPageHeaderSection) numbers.push_back(record.section);
  }
  return numbers;
}

std::string Printout::Said() const {
  Texts lines;
  if (!failure.empty()) lines.push_back(failure);
  for (const auto& [caption, text] : messages) lines.push_back(caption + ": " + text);
  lines.insert(lines.end(), dialogs.begin(), dialogs.end());
  if (!remark.empty()) lines.push_back(remark);
  return Join(lines, "\n");
}

void Printout::Print(const PrintedSection& section) {
  // The reference stays valid because nothing else is appended to `sections` before this method
  // returns.
  SectionRecord& record = sections.emplace_back(SectionRecord{.report = std::string(section.report),
                                                              .document = document_,
                                                              .page = section.page,
                                                              .section = section.number});
  for (const auto& [name, text] : section.values) record.vars[std::string(name)] = text;

  Texts labels;
  for (const PrintedObject& object : section.objects) {
    // Objects without a name leave no style, and of several with the same name the last one
    // counts.
    if (!object.layout->name.empty()) record.styles[object.layout->name] = object.style;
    if (object.picture) record.hasPicture = true;
    if (!object.text.empty()) labels.push_back(object.text);
  }
  record.text = Join(labels, " | ");
}

void Printout::Post(Caption caption, MessageType /*type*/, std::string_view text) {
  messages.push_back({std::string(caption.text), std::string(text)});
}

void Printout::WriteFile(std::string_view name, std::string_view content) {
  // A second file of the same name replaces the first.
  files[std::string(name)] = content;
}

void RecordingUser::Show(DialogType /*type*/, std::string_view text) { dialogs.emplace_back(text); }

bool RecordingUser::Ask(std::string_view question) {
  questions.emplace_back(question);
  return answer;
}

bool RecordingUser::ShowProgress(std::string_view text, int done, int /*total*/) {
  progressTexts.emplace_back(text);
  // Compares with >= because progress may jump over the count: with cancelAt 5 and reports of 4
  // and 8, it cancels at 8. Without a count it does not cancel.
  return cancelAt && done >= *cancelAt;
}

std::ostream& operator<<(std::ostream& out, const SectionRecord& record) {
  return out << record.report << " page " << record.page << " section " << record.section << ": "
             << record.text;
}

std::ostream& operator<<(std::ostream& out, const MessageRecord& record) {
  return out << record.caption << ": " << record.text;
}

// SIGKILL cannot be caught, so no destructor runs and no buffer is flushed, as in a real crash.
void KilledAtTheFirstSection::Print(const PrintedSection& /*section*/) { std::raise(SIGKILL); }

}  // namespace folha::test
