#include "platform/report/report.h"

#include <algorithm>
#include <utility>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/report/query_text.h"

namespace folha {
namespace {

constexpr PageSize kPortrait{210, 297};
constexpr PageSize kLandscape{297, 210};
constexpr double kMargin = 10;
/// Heights that add up to the page exactly must fit, whatever their binary rounding.
constexpr double kTolerance = 1e-6;

std::vector<std::unique_ptr<TnClientDataSet>> ClosedDataSets(const ReportDefinition& definition) {
  std::vector<std::unique_ptr<TnClientDataSet>> dataSets(std::max<std::size_t>(definition.queries.size(), 1));
  std::ranges::generate(dataSets, [] { return std::make_unique<TnClientDataSet>(); });
  return dataSets;
}

std::string_view ColumnOf(std::string_view placeholder) {
  return placeholder.substr(placeholder.find('.') + 1);
}

std::string ShownText(const Value& value, std::string_view format) {
  if (value.IsNull()) return "";
  if (value.Type() == ValueType::Date || value.Type() == ValueType::DateTime) {
    if (value.AsDate().IsZero()) return "";
    return FormatDateTime(format.empty() ? "dd/mm/yyyy" : format, value.AsDateTime());
  }
  return format.empty() ? value.AsString() : FormatFloat(format, value.AsFloat());
}

}  // namespace

TObject::~TObject() = default;

Rect TnrwReport::Position::Take(const SectionDefinition& section, double pageWidth) {
  if (column == 0 || section.columns == 1) {
    top += std::exchange(rowHeight, 0);
    column = 0;
  }
  const double width = (pageWidth - 2 * kMargin) / section.columns;
  const Rect room{kMargin + column * width, kMargin + top, width, section.height};
  rowHeight = std::max(rowHeight, section.height);
  column = (column + 1) % section.columns;
  return room;
}

TnrwReport::TnrwReport(const ReportDefinition& definition, Document& document)
    : definition_(definition),
      document_(document),
      params_(definition.params),
      queries_(ClosedDataSets(definition)),
      layout_(definition, std::bind_front(&TnrwReport::Bind, this), Reader()),
      paper_(kPortrait) {}

TnClientDataSet& TnrwReport::GetQueries(int index) {
  if (index < 0 || index >= std::ssize(queries_)) {
    throw Exception(Format("O relatório não tem a consulta %d.", {index}));
  }
  return *queries_[index];
}

void TnrwReport::BeginRun() {
  const TParams values = QueryValues(params_);
  for (std::size_t index = 0; const QueryDefinition& query : definition_.queries) {
    TnClientDataSet& dataSet = *queries_[index++];
    dataSet.SetCommandText(ExpandQuery(query.sql, definition_.fragments, params_));
    dataSet.Open(values);
    // An earlier run may have left its own order and filter on the data set.
    dataSet.ClearFilter();
    dataSet.SetIndexFieldNames(query.index);
  }
  paper_ = definition_.landscape && Holds(*definition_.landscape) ? kLandscape : kPortrait;
  pageNo_ = 0;
  pageEnd_ = true;
}

TnClientDataSet* TnrwReport::QueryOf(std::string_view placeholder) const {
  const auto dot = placeholder.find('.');
  if (dot == std::string_view::npos) return nullptr;
  for (std::size_t index = 0; index < definition_.queries.size(); ++index) {
    if (SameText(definition_.queries[index].name, placeholder.substr(0, dot))) return queries_[index].get();
  }
  throw Exception(Format("O relatório não tem a consulta de [%s].", {placeholder}));
}

TextSource TnrwReport::Bind(std::string_view name, std::string_view format) {
  if (const TnClientDataSet* query = QueryOf(name)) {
    // The column is known only once the query has run.
    return [query, column = std::string(ColumnOf(name)), format = std::string(format),
            field = static_cast<const TField*>(nullptr)]() mutable {
      if (!field) field = &query->FieldByName(column);
      return ShownText(field->GetValue(), format);
    };
  }
  if (SameText(name, "Page")) return [this] { return std::to_string(pageNo_); };
  if (SameText(name, "Today")) return [format = std::string(format)] { return ShownText(Now(), format); };
  if (SameText(name, "Title")) return [this] { return definition_.title; };

  const TnpqParamItem& item = params_.DeclareVariable(name);
  if (format == "lines") return [&item] { return ReplaceAll(item.GetAsString(), "\\", "\n"); };
  return [&item] { return item.GetAsString(); };
}

Condition::Reader TnrwReport::Reader() {
  return [this](std::string_view name) {
    const TnClientDataSet* query = QueryOf(name);
    return query ? ShownText((*query)[ColumnOf(name)], "") : params_.GetValues(name);
  };
}

bool TnrwReport::NeedsNewPage() const { return pageEnd_ || pageSerial_ != document_.PageSerial(); }

bool TnrwReport::Fits(Position position, std::span<const SectionCount> group) const {
  for (const auto& [number, count] : group) {
    const Layout::Section* section = layout_.Find(number.value);
    for (int copy = 0; section && copy < count; ++copy) {
      const Rect room = position.Take(*section->definition, paper_.width);
      if (room.y + room.height > paper_.height - kMargin + kTolerance) return false;
    }
  }
  return true;
}

bool TnrwReport::CanPrintSections(std::initializer_list<SectionCount> group) const {
  return CanPrintSections(std::span(group.begin(), group.size()));
}

bool TnrwReport::CanPrintSections(std::span<const SectionCount> group) const {
  return NeedsNewPage() ? FitOnANewPage(group) : Fits(position_, group);
}

bool TnrwReport::FitOnANewPage(std::span<const SectionCount> group) const {
  Position fresh;
  if (const auto* header =
          layout_.HasSection(kPageHeaderSection) ? layout_.Find(kPageHeaderSection) : nullptr) {
    fresh.Take(*header->definition, paper_.width);
  }
  return Fits(fresh, group);
}

bool TnrwReport::RepPrintSection(SectionNumber number) {
  const Layout::Section* section = layout_.Find(number.value);
  if (!section) return false;
  const SectionCount once{number};
  if (NeedsNewPage() || !Fits(position_, {&once, 1})) StartPage();
  Place(*section);
  return true;
}

void TnrwReport::StartPage() {
  document_.BeginPage(paper_);
  pageSerial_ = document_.PageSerial();
  pageEnd_ = false;
  position_ = {};
  ++pageNo_;
  if (!layout_.HasSection(kPageHeaderSection)) return;
  if (const Layout::Section* header = layout_.Find(kPageHeaderSection)) Place(*header);
}

void TnrwReport::Place(const Layout::Section& section) {
  const int number = section.definition->number;
  if (events.OnBeforeSection) events.OnBeforeSection(number);

  printed_.report = definition_.DisplayName();
  printed_.number = number;
  printed_.page = document_.Page();
  printed_.rect = position_.Take(*section.definition, paper_.width);
  printed_.stretch = definition_.stretch ? (paper_.width - 2 * kMargin) / (kPortrait.width - 2 * kMargin) : 1;
  printed_.shaded = std::exchange(shadeNext_, false);
  layout_.Render(section, printed_);
  document_.Output().Print(printed_);

  if (events.OnAfterSection) events.OnAfterSection(number);
}

ReportObject* TnrwReport::LabelByName(std::string_view name) {
  const auto named = layout_.Named(name);
  return named.empty() ? nullptr : named.front();
}

ReportImage* TnrwReport::ImageByName(std::string_view name) { return layout_.Image(name); }

bool TnrwReport::CSLShowProgress(int done, int total) {
  return User().ShowProgress(definition_.title, done, total);
}

void TnrwReport::MsgMensagem(MessageType type, std::string_view text) {
  document_.Output().Post(caption_, type, text);
}

void TnrwReport::WriteFile(std::string_view name, std::string_view content) {
  document_.Output().WriteFile(name, content);
}

}  // namespace folha
