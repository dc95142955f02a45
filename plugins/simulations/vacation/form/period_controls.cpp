/*
 * Builds a stack of controls for the acquisition period on the record form and later writes values
 * into them. A caption is both the label and the key by which a control is found again, so
 * creation and display share the same constants and the same list of day counts.
 * CreatePeriodControls has to run first; a form or control that is not there is passed over
 * silently.
 */
#include "plugins/simulations/vacation/form/period_controls.h"

#include "platform/core/number.h"
#include "plugins/simulations/vacation/form/receipt_layout.h"

namespace folha::vacation {
namespace {

constexpr int kWidth = 200;
constexpr int kGridHeight = 100;
constexpr int kInnerGridHeight = 98;

constexpr std::string_view kSituation = "Situação do Período";
constexpr std::string_view kCalculatedAs = "Calculado Conforme";
constexpr std::string_view kTwelfths = "Avos Férias";
constexpr std::string_view kSalary = "Salário Contratual";

// One list supplies the captions and the values, so creating, filling and clearing the controls
// stay in step. Callers that need only the captions pass empty figures. A new count added here
// appears in all three.
std::vector<TParams::Item> DayCounts(const PeriodFigures& figures) {
  return {{"Dias de Direito", figures.daysOfRight},
          {"Dias já Pagos", figures.daysTaken},
          {"Dias de Abono já Pagos", figures.daysSold},
          {"Dias de Faltas", figures.leaves.absences},
          {"Dias de Afastamento", figures.leaves.leave},
          {"Dias de Licença Remunerada", figures.leaves.paidLeave},
          {"Dias de Licença Maternidade", figures.leaves.maternity},
          {"Dias de Serviço Militar", figures.leaves.militaryService},
          {"Dias de Saldo", figures.balance}};
}

void Show(RecordForm* form, std::string_view caption, const Value& value) {
  if (Control* control = form ? form->Find(caption) : nullptr) control->text = value.AsString();
}

}  // namespace

void CreatePeriodControls(RecordForm& form, Control* parent, TnClientDataSet& disregardedDates) {
  // Only grids start enabled; the edits and choices made here just show values. The returned
  // reference lets the caller add what is particular to one control.
  const auto add = [&](ControlKind kind, std::string_view caption) -> Control& {
    return form.Add({.kind = kind,
                     .caption = std::string(caption),
                     .align = Align::Top,
                     .width = kWidth,
                     .height = RecordForm::kControlHeight,
                     .enabled = kind == ControlKind::Grid,
                     .parent = parent});
  };

  add(ControlKind::Choice, kSituation).choices = {{"1", "Aberto"},
                                                  {"2", "Quitado Normal"},
                                                  {"3", "Quitado por Rescisão"},
                                                  {"4", "Quitado por Faltas"},
                                                  {"5", "Quitado por afastamento mais de 6 meses"},
                                                  {"6", "Quitado por afastamento maior que 30 dias"},
                                                  {"7", "Quitado Coletivas"}};
  // The codes are the numbers of CalculatedAs, which ShowCalculatedAs writes as text: Collective
  // is 4 and so selects "Férias Coletivas". A change to either side needs the same change in the
  // other.
  add(ControlKind::Choice, kCalculatedAs).choices = {
      {"1", "Programação"}, {"2", "Rotina Normal"}, {"3", "Programação Parcial"}, {"4", "Férias Coletivas"}};

  Control& dates = add(ControlKind::Grid, kDisregardedGrid);
  dates.hint = "Datas a serem desconsideradas";
  dates.height = kGridHeight;
  // Both grids keep the address of this data set, so it has to outlive them.
  dates.rows = &disregardedDates;
  form.Add({.kind = ControlKind::Grid,
            .height = kInnerGridHeight,
            .tabStop = false,
            .parent = &dates,
            .rows = &disregardedDates});

  add(ControlKind::Edit, kTwelfths);
  add(ControlKind::Edit, kSalary).format = kTwoDecimalsMask;
  for (const TParams::Item& count : DayCounts({})) add(ControlKind::Edit, count.name);
}

void ShowFigures(RecordForm* form, const PeriodFigures& figures) {
  Show(form, kTwelfths, figures.twelfths);
  for (const auto& [caption, days] : DayCounts(figures)) Show(form, caption, days);
}

// The salary, the situation and the origin keep their text; only what ShowFigures writes is
// emptied.
void ClearFigures(RecordForm* form) {
  Show(form, kTwelfths, {});
  for (const auto& count : DayCounts({})) Show(form, count.name, {});
}

void ShowSalary(RecordForm* form, double salary) {
  // The number is formatted here because Show puts the text into the control as it receives it.
  Show(form, kSalary, FormatFloat(kTwoDecimalsMask, salary));
}

void ShowSituation(RecordForm* form, const Value& situation) { Show(form, kSituation, situation); }

void ShowCalculatedAs(RecordForm* form, CalculatedAs origin) { Show(form, kCalculatedAs, origin); }

}  // namespace folha::vacation
