/*
 * Gives report classes their striping and their access to the layout's objects by name. While an
 * instance lives, it stands in the report's `OnBeforeSection` event, through which each section
 * reaches `DoZebradoBeforeSection`. The first section of a striped report fills the two section
 * lists, and the shade then alternates from line to line until a restarting section clears it.
 * Changes to objects go straight into the report's layout.
 */
#include "platform/report/base_dll.h"

#include "platform/core/number.h"
#include "platform/report/report_module.h"

namespace folha {
namespace {

[[noreturn]] void ThrowUnknownProperty(std::string_view object, std::string_view property) {
  throw Exception(Format("O objeto \"%s\" não tem a propriedade \"%s\".", {object, property}));
}

Alignment AlignmentNamed(std::string_view name) {
  if (SameText(name, "npqaLeftJustify")) return Alignment::Left;
  if (SameText(name, "npqaCenter")) return Alignment::Center;
  if (SameText(name, "npqaRightJustify")) return Alignment::Right;
  throw EConvertError(Format("\"%s\" não é um alinhamento.", {name}));
}

std::vector<ReportObject*> LabelsOf(const Layout& layout, SectionNumber number) {
  const Layout::Section* section = layout.Find(number.value);
  if (!section) return {};
  std::vector<ReportObject*> labels = section->objects;
  std::erase_if(labels, [](const auto* object) { return object->Definition().kind != ObjectKind::Label; });
  return labels;
}

}  // namespace

TnrwBaseDll::TnrwBaseDll(TnrwReport& report) : report_(report), previousEvents_(report.events) {
  // The handler holds `this`, so the events must be put back before the object is gone.
  report.events.OnBeforeSection = [this](int section) { DoZebradoBeforeSection(section); };
}

// This restores the whole set of events, so instances that share a report must end in the reverse
// order of their creation.
TnrwBaseDll::~TnrwBaseDll() { report_.events = std::move(previousEvents_); }

void TnrwBaseDll::CriarListaSectionsParaZebrar() {
  for (const SectionDefinition& section : report_.Definition().sections) {
    if (section.zebra) striped_.insert(section.number);
  }
}

void TnrwBaseDll::CriarListaSectionsTrocaCor() {
  // Relies on `striped_` being filled already; otherwise every section would restart the stripes.
  for (const SectionDefinition& section : report_.Definition().sections) {
    if (!striped_.contains(section.number)) restarting_.insert(section.number);
  }
}

void TnrwBaseDll::DoZebradoBeforeSection(int section) {
  if (!report_.Zebrado()) return;
  // The lists wait for the first section because a virtual call from the constructor would not
  // reach a derived class's override.
  if (!std::exchange(listed_, true)) {
    CriarListaSectionsParaZebrar();
    CriarListaSectionsTrocaCor();
  }
  if (restarting_.contains(section)) shade_ = false;
  // The exchange yields the old shade, so the first line after a restart stays plain and the
  // second is shaded.
  if (striped_.contains(section) && std::exchange(shade_, !shade_)) report_.ShadeNextSection();
}

void TnrwBaseDll::RepInterno(TnDMReport& module) { module.Print(); }

TnDMReport& TnrwBaseDll::GetDMPower() const { return TnDMReport::Of(report_); }

void TnrwBaseDll::RepObjCaption(std::string_view object, std::string_view text) {
  for (ReportObject* label : report_.GetLayout().Named(object)) label->SetCaption(text);
}

// The property is checked for each object found, so an unknown one raises no error when the layout
// has no object of that name.
void TnrwBaseDll::RepObjProperty(std::string_view object, std::string_view property, std::string_view value) {
  for (ReportObject* target : report_.GetLayout().Named(object)) {
    if (SameText(property, "Enabled")) {
      target->enabled = SameText(value, "True");
    } else if (SameText(property, "Font.Style")) {
      target->style.bold = value.find("fsBold") != std::string_view::npos;
      target->style.italic = value.find("fsItalic") != std::string_view::npos;
    } else if (SameText(property, "Alignment")) {
      target->style.alignment = AlignmentNamed(value);
    } else {
      ThrowUnknownProperty(object, property);
    }
  }
}

Value TnrwBaseDll::RepObjProperty(std::string_view object, std::string_view property) const {
  if (!SameText(object, "Report") || !SameText(property, "Self")) ThrowUnknownProperty(object, property);
  return report_.Handle();
}

int TnrwBaseDll::PegarTamanhoFonteObjCaptionDaSection(SectionNumber section) const {
  const auto labels = LabelsOf(report_.GetLayout(), section);
  return labels.empty() ? 0 : RoundToInt(labels.front()->style.size);
}

void TnrwBaseDll::AjustaTamanhoFonteObjCaptionDaSection(SectionNumber section, int size) {
  // The step is taken before any label changes. With labels of 10 and 8 and a `size` of 12, it is
  // 2, and they become 12 and 10.
  const int step = size - PegarTamanhoFonteObjCaptionDaSection(section);
  for (ReportObject* label : LabelsOf(report_.GetLayout(), section)) label->style.size += step;
}

}  // namespace folha
