/*
 * Keeps a table of rows in memory and moves one cursor through it. Open, CreateDataSet and
 * EmptyDataSet end in ShowRows, which builds a new RowView and puts the saved index and filter
 * back on it. Rows, order, range and position live in view_, while a row being inserted or edited
 * lives in editedRow_ until Post writes it to the view. The state decides which of the two a read
 * sees, and moving, searching or selecting first posts an open edit. The scoped guards at the end
 * put back a range, filter or position without posting.
 */
#include "platform/data/data_set.h"
#include "platform/core/scope_exit.h"

#include <algorithm>

#include "platform/data/connection_module.h"
#include "platform/data/row_view.h"

namespace folha {
namespace {

void Call(const TnClientDataSet::Handler& handler) {
  if (handler) handler();
}

std::vector<FieldDef> FieldsOf(const std::vector<Column>& columns) {
  std::vector<FieldDef> fields;
  for (const Column& column : columns) fields.push_back({.name = column.name, .type = column.type});
  return fields;
}

// A shorter key is fine, as it matches the leading columns: on an index of three columns, two
// values pass and four throw.
void CheckKey(const Values& key, const RowView& view) {
  if (key.size() > view.IndexSize()) throw EDatabaseError("A chave tem mais campos que o índice ativo.");
}

}  // namespace

TnClientDataSet::TnClientDataSet() : view_(std::make_unique<RowView>(0, Values())) {}

TnClientDataSet::TnClientDataSet(const std::vector<FieldDef>& fields) : TnClientDataSet() {
  CreateDataSet(fields);
}

TnClientDataSet::~TnClientDataSet() = default;

// The query runs before Load touches anything, so one that fails leaves the old rows in place.
// BeforeOpen comes first and may still change the command text.
void TnClientDataSet::Open(const TParams& params) {
  Call(BeforeOpen);
  Load(SharedConnection().Query(commandText_, params));
}

void TnClientDataSet::Open(const TParams& params, const Filter& narrowing) {
  Call(BeforeOpen);
  Load(SharedConnection().Query(commandText_, params, narrowing));
}

void TnClientDataSet::Open(const Values& values) {
  Call(BeforeOpen);
  Load(SharedConnection().Query(commandText_, values));
}

void TnClientDataSet::Open(const Values& values, const Filter& narrowing) {
  Call(BeforeOpen);
  Load(SharedConnection().Query(commandText_, values, narrowing));
}

void TnClientDataSet::CreateDataSet(const std::vector<FieldDef>& fields) {
  DefineFields(fields);
  EmptyDataSet();
}

// An unposted edit is lost. The index names and the filter are kept and apply again at the next
// opening.
void TnClientDataSet::Close() {
  *view_ = RowView(fields_.size(), {});
  state_ = DataSetState::Inactive;
}

// The copy is taken from the stored rows, so an edit not yet posted is not in it. Handlers are not
// copied either.
std::unique_ptr<TnClientDataSet> TnClientDataSet::Clone() const {
  std::vector<FieldDef> fields;
  for (const auto& field : fields_) fields.push_back(field->Definition());

  auto clone = std::make_unique<TnClientDataSet>(fields);
  *clone->view_ = *view_;
  clone->ClearFilter();
  clone->SetIndexFieldNames(indexFieldNames_);
  return clone;
}

// Compares the plain column names, not the Name_1 forms, so a repeated query matches its own
// fields and keeps them.
void TnClientDataSet::Load(QueryResult result) {
  const bool sameColumns =
      std::ranges::equal(result.columns, fields_, SameText, &Column::name,
                         [](const auto& field) -> const std::string& { return field->FieldName(); });
  if (!sameColumns) DefineFields(FieldsOf(result.columns));
  ShowRows(std::move(result.cells));
}

// Fields are handed out by reference, so none is ever dropped: a data set keeps the columns it has.
void TnClientDataSet::DefineFields(const std::vector<FieldDef>& fields) {
  const auto isDefinedAs = [](const auto& field, const FieldDef& wanted) {
    return SameText(field->FieldName(), wanted.name);
  };
  if (!fields_.empty()) {
    if (std::ranges::equal(fields_, fields, isDefinedAs)) return;
    throw EDatabaseError("As colunas de um conjunto de dados não podem mudar.");
  }

  for (const FieldDef& definition : fields) {
    fields_.push_back(std::make_unique<TField>(*this, definition, fields_.size()));
    // The second column of one name is read as Name_1, the third as Name_2.
    std::string name = definition.name;
    // The plain name is tried first, then the numbered ones until one is free: for the columns A,
    // A_1, A the last is found as A_2.
    for (int repeat = 1; !fieldsByName_.try_emplace(name, fields_.back().get()).second; ++repeat) {
      name = definition.name + "_" + std::to_string(repeat);
    }
  }
}

// The state turns to Browse before First, whose check throws on a closed set and would post an
// edit that belonged to the old rows.
void TnClientDataSet::ShowRows(Values cells) {
  *view_ = RowView(fields_.size(), std::move(cells));
  state_ = DataSetState::Browse;
  view_->SetIndex(ColumnsOf(indexFieldNames_));
  ApplyFilter(filter_);
  First();
}

TField& TnClientDataSet::FieldByName(std::string_view name) const {
  if (TField* field = FindField(name)) return *field;
  throw EDatabaseError("Campo '" + std::string(name) + "' não encontrado.");
}

TField* TnClientDataSet::FindField(std::string_view name) const {
  const auto found = fieldsByName_.find(name);
  return found == fieldsByName_.end() ? nullptr : found->second;
}

TField& TnClientDataSet::Field(std::size_t position) const {
  if (position >= fields_.size()) throw EDatabaseError(Format("Campo %d não encontrado.", {position}));
  return *fields_[position];
}

Values TnClientDataSet::FieldValues(std::string_view names) const {
  Values values;
  for (const std::size_t column : ColumnsOf(names)) values.push_back(fields_[column]->GetValue());
  return values;
}

std::vector<std::size_t> TnClientDataSet::ColumnsOf(std::string_view names) const {
  std::vector<std::size_t> columns;
  for (const std::string& name : Split(names, ';')) columns.push_back(FieldByName(Trim(name)).column_);
  return columns;
}

// While inserting, the view still stands on the row from before, so the state has to be checked as
// well. The static null gives the returned reference something lasting to refer to.
const Value& TnClientDataSet::StoredValue(std::size_t column) const {
  static const Value kNull;
  const auto row = view_->Current();
  return row && state_ != DataSetState::Insert ? view_->Cell(*row, column) : kNull;
}

Values TnClientDataSet::StoredRow() const {
  Values values;
  for (std::size_t column = 0; column < fields_.size(); ++column) values.push_back(StoredValue(column));
  return values;
}

void TnClientDataSet::CheckBrowseMode() {
  if (!Active()) throw EDatabaseError("O conjunto de dados está fechado.");
  if (IsEditing()) Post();
}

bool TnClientDataSet::Scrolled(bool moved) {
  if (moved) Call(AfterScroll);
  return moved;
}

void TnClientDataSet::First() {
  CheckBrowseMode();
  view_->First();
  Scrolled();
}

void TnClientDataSet::Last() {
  CheckBrowseMode();
  view_->Last();
  Scrolled();
}

void TnClientDataSet::Next() {
  CheckBrowseMode();
  view_->Next();
  Scrolled();
}

void TnClientDataSet::Prior() {
  CheckBrowseMode();
  view_->Prior();
  Scrolled();
}

bool TnClientDataSet::Eof() const { return view_->Eof(); }
bool TnClientDataSet::Bof() const { return view_->Bof(); }
int TnClientDataSet::RecordCount() const { return static_cast<int>(view_->Count()); }
int TnClientDataSet::RecNo() const {
  return RecordCount() == 0 ? 0 : static_cast<int>(view_->Position()) + 1;
}

void TnClientDataSet::SetRecNo(int position) {
  CheckBrowseMode();
  if (position < 1 || position > RecordCount()) {
    throw EDatabaseError(Format("Registro %d não encontrado.", {position}));
  }
  view_->MoveTo(position - 1);
  Scrolled();
}

Bookmark TnClientDataSet::GetBookmark() const { return view_->Current(); }

bool TnClientDataSet::GotoBookmark(Bookmark bookmark) {
  CheckBrowseMode();
  return Scrolled(bookmark && view_->MoveToRow(*bookmark));
}

// Loops share the one cursor, so a second loop over the same data set inside the first moves both;
// Clone gives a separate one.
TnClientDataSet::Iterator TnClientDataSet::begin() {
  First();
  return Iterator(*this);
}

// A closed set only notes the names, and ShowRows resolves them on opening. In an open one an
// unknown column throws before the old names are replaced.
void TnClientDataSet::SetIndexFieldNames(std::string_view names) {
  if (Active()) {
    CheckBrowseMode();
    view_->SetIndex(ColumnsOf(names));
  }
  indexFieldNames_ = names;
}

void TnClientDataSet::SetRange(const Values& from, const Values& to) {
  CheckBrowseMode();
  CheckKey(from, *view_);
  CheckKey(to, *view_);
  view_->SetRange({from, to});
  First();
}

void TnClientDataSet::CancelRange() {
  if (IsEditing()) Post();
  view_->SetRange({});
}

void TnClientDataSet::SetFilter(const Filter& filter) {
  CheckBrowseMode();
  ApplyFilter(filter);
  First();
}

void TnClientDataSet::ClearFilter() {
  if (IsEditing()) Post();
  ApplyFilter({});
}

void TnClientDataSet::ApplyFilter(const Filter& filter) {
  std::vector<ColumnCondition> conditions;
  for (const FilterTerm& each : filter) {
    conditions.push_back({FieldByName(each.column).column_, each.value, each.relation});
  }
  view_->SetFilter(std::move(conditions));
  // Assigned last, so an unknown column leaves the old filter in force. From ShowRows this assigns
  // filter_ to itself, which std::vector allows.
  filter_ = filter;
}

bool TnClientDataSet::FindKey(const Values& key) {
  CheckBrowseMode();
  CheckKey(key, *view_);
  return Scrolled(view_->FindKey(key));
}

bool TnClientDataSet::Locate(std::string_view names, const Values& values) {
  CheckBrowseMode();
  const ColumnList columns = ColumnsOf(names);
  if (columns.size() != values.size()) {
    throw EDatabaseError("A pesquisa por '" + std::string(names) + "' precisa de um valor por campo.");
  }
  return Scrolled(view_->Locate(columns, values));
}

void TnClientDataSet::Append() {
  CheckBrowseMode();
  editedRow_.clear();
  for (const auto& field : fields_) editedRow_.push_back(field->Definition().defaultValue);
  state_ = DataSetState::Insert;
  // A row whose insertion handler failed is not being inserted.
  bool inserted = false;
  const ScopeExit undo([&] {
    if (!inserted) state_ = DataSetState::Browse;
  });
  Call(AfterInsert);
  inserted = true;
}

void TnClientDataSet::Edit() {
  if (IsEditing()) return;
  if (IsEmpty()) return Append();
  editedRow_ = StoredRow();
  state_ = DataSetState::Edit;
  Call(AfterEdit);
}

void TnClientDataSet::Post() {
  if (!IsEditing()) throw EDatabaseError("O conjunto de dados não está em modo de edição.");
  // Runs ahead of the check for required fields, so the handler can still fill them in. An
  // exception from here through OnRowChange leaves the stored rows as they were and the edit open.
  Call(BeforePost);
  for (const auto& field : fields_) {
    if (field->Definition().required && field->IsNull()) {
      throw EnField(*field, "O campo '" + field->DisplayLabel() + "' deve ter um valor.");
    }
  }

  const bool isNew = state_ == DataSetState::Insert;
  if (OnRowChange) OnRowChange(isNew ? Values() : StoredRow(), editedRow_);
  isNew ? view_->Append(editedRow_) : view_->ReplaceCurrent(editedRow_);
  // Set ahead of AfterPost, so that a handler that moves the cursor does not post the row a second
  // time.
  state_ = DataSetState::Browse;
  Call(AfterPost);
}

void TnClientDataSet::Cancel() {
  if (!IsEditing()) return;
  state_ = DataSetState::Browse;
  Call(AfterCancel);
}

// A new row is not stored yet, so it is just cancelled. An edited row loses its changes, and
// OnRowChange gets the stored values. A handler that throws before DeleteCurrent keeps the row.
void TnClientDataSet::Delete() {
  if (state_ == DataSetState::Insert) return Cancel();
  if (IsEmpty()) throw EDatabaseError("Não há registro para excluir.");
  state_ = DataSetState::Browse;
  Call(BeforeDelete);
  if (OnRowChange) OnRowChange(StoredRow(), {});
  view_->DeleteCurrent();
  Call(AfterDelete);
  Scrolled();
}

// Columns past the given values keep their defaults: two values in a set of five columns leave the
// last three as Append filled them.
void TnClientDataSet::AppendRecord(const Values& values) {
  Append();
  for (std::size_t column = 0; column < values.size(); ++column) Field(column).SetValue(values[column]);
  Post();
}

void TnClientDataSet::EmptyDataSet() { ShowRows({}); }

std::shared_ptr<void>& TnClientDataSet::MapperSlot(const void* mapperClass) { return mappers_[mapperClass]; }

// The guards' destructors may run while an exception travels, so they call no handler and post no row.

void TnClientDataSet::DropEdit() {
  if (IsEditing()) state_ = DataSetState::Browse;
}

ScopedRange::ScopedRange(TnClientDataSet& dataSet, const Values& from, const Values& to)
    : dataSet_(dataSet), previous_(dataSet.view_->CurrentRange()) {
  dataSet.SetRange(from, to);
}

ScopedRange::~ScopedRange() {
  RowView& view = *dataSet_.view_;
  // The index may have changed within the scope. Keys of two values no longer fit an index of one
  // column, and then all rows show.
  const bool fitsIndex = std::max(previous_.from.size(), previous_.to.size()) <= view.IndexSize();
  dataSet_.DropEdit();
  view.SetRange(fitsIndex ? std::move(previous_) : Range());
}

ScopedFilter::ScopedFilter(TnClientDataSet& dataSet, const Filter& filter)
    : dataSet_(dataSet), previous_(dataSet.filter_) {
  dataSet.SetFilter(filter);
}

// Uses ApplyFilter, not SetFilter, which would call AfterScroll through First. The old column
// names still resolve, since fields are never dropped.
ScopedFilter::~ScopedFilter() {
  dataSet_.DropEdit();
  dataSet_.ApplyFilter(previous_);
}

ScopedBookmark::ScopedBookmark(TnClientDataSet& dataSet)
    : dataSet_(dataSet), bookmark_(dataSet.GetBookmark()), atEnd_(dataSet.Eof()) {}

ScopedBookmark::~ScopedBookmark() {
  dataSet_.DropEdit();
  // A cursor at the end still stands on the last row with Eof set, so after the move back Next
  // sets Eof again. A deleted or hidden row leaves the cursor alone.
  if (bookmark_ && dataSet_.view_->MoveToRow(*bookmark_) && atEnd_) dataSet_.view_->Next();
}

}  // namespace folha
