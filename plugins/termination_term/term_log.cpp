/*
 * Builds the log in memory line by line and writes it to the file in one go at the end. Every line
 * passes through one append method, which drops it when the log is off. A field's heading waits
 * for the first event that is not zero, so a field without one gets no heading.
 */
#include "plugins/termination_term/term_log.h"

#include "platform/core/number.h"
#include "platform/core/pending_file.h"
#include "platform/core/text.h"

namespace folha::term {
namespace {

constexpr std::size_t kRuleWidth = 59;
constexpr std::size_t kCodeWidth = 5;
constexpr std::size_t kDescriptionWidth = 35;
constexpr std::size_t kAmountWidth = 10;
// After the index, an event line takes 5 + 1 + 35 + 1 + 10 = 52 characters; "Total " and 46 make
// 52 too, so the amounts end in the same column.
constexpr std::size_t kTotalWidth = 46;

}  // namespace

void TermLog::BeginForm(const TnClientDataSet& row) {
  Add("Empresa .....: " + row["CodigoEmpresa"].AsString());
  Add("Filial ......: " + row["NomeEstab"].AsString());
  Add(Format("Contrato .: %d - %s", {row["CodigoFuncContr"], row["NomeFunc"]}));
  AddRule();
}

void TermLog::GravarLogEvento(const FormField& field, std::size_t index, const TermEvent& event, int sign) {
  if (!enabled_ || event.value == 0) return;

  if (!headed_) {
    Add("");
    Add(Format("Campo %d: %s", {field.number, field.caption}));
    headed_ = true;
  }
  const std::string description = Substring(event.description, 0, kDescriptionWidth);
  Add(Format("[%d] %s-%s %s", {index + 1, PreencherEsquerda(std::to_string(event.code), kCodeWidth, ' '),
                               PreencherDireita(description, kDescriptionWidth, ' '),
                               PreencherEsquerda(FormatMoney(event.value * sign), kAmountWidth, ' ')}));
}

void TermLog::GravarLogTotal(std::size_t index, double amount) {
  // Rounds first, so that a sum kept from zero only by floating-point residue writes no total.
  if (!enabled_ || RoundValor(amount) == 0) return;
  Add(Format("[%d] Total %s", {index + 1, PreencherEsquerda(FormatMoney(amount), kTotalWidth, ' ')}));
}

void TermLog::AddRule() { Add(std::string(kRuleWidth, '_')); }

void TermLog::Add(std::string_view line) {
  if (enabled_) text_.append(line).push_back('\n');
}

void TermLog::Save(const std::filesystem::path& file) const {
  PendingFile pending(file);
  pending.Write(text_);
  pending.Publish();
}

}  // namespace folha::term
