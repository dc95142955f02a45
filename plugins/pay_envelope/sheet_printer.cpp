/*
 * Prints one employee's envelope on one or more sheets, each holding a fixed number of cells.
 * Blocks go in one after another; a sheet that runs full is closed with a continuation foot and
 * followed by another under the same heading, and the last is padded and given the real totals.
 * used_ counts the filled cells, and sheetGroup_ stays open from a sheet's header until
 * CloseSheet. Variables such as R0 to R7 serve several sections in turn, so they must be filled
 * after the previous section has printed.
 */
#include "plugins/pay_envelope/sheet_printer.h"

#include <algorithm>
#include <array>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/payroll/company.h"
#include "platform/report/report_module.h"
#include "plugins/common/font_step.h"
#include "plugins/pay_envelope/observations.h"

namespace folha::envelope {
namespace {

constexpr std::string_view kBlank = " ";
constexpr int kSheetsPerPage = 2;
constexpr int kMemoryFontStep = 6;

std::string_view OrBlank(std::string_view text) { return text.empty() ? kBlank : text; }

// Kinds count from 1, so kind 2 reads index 1 and gives "CNPJ "; 0, 4 or a negative kind gives an
// empty caption.
std::string_view RegistrationCaption(int kind) {
  constexpr std::array<std::string_view, 3> kCaptions{"CPF ", "CNPJ ", "CEI "};
  return kind >= 1 && kind <= std::ssize(kCaptions) ? kCaptions[kind - 1] : "";
}

}  // namespace

// Capacity is in cells, not rows: 20 rows of two columns make 40. The options and the employee are
// held by reference and read while printing, so both must outlive the printer.
SheetPrinter::SheetPrinter(TnrwBaseDll& report, const Options& options, const Employee& employee)
    : report_(report),
      options_(options),
      employee_(employee),
      capacity_(static_cast<std::size_t>(options.rows) * options.Columns()) {}

// With sheet_ at 0 the first block opens a sheet without printing a continuation foot. The
// envelope needs at least one block, even an empty one, because PrintFooter closes the sheet that
// PrintBlock opened.
void SheetPrinter::Print(const Envelope& envelope) {
  sheet_ = 0;
  PreencherNomeFuncionario();
  report_.RepParam("R104", envelope.observations.bankAccount);
  for (const Block& block : envelope.blocks) PrintBlock(block, envelope);
  Pad(envelope);
  PrintFooter(envelope);
}

// A block at the foot is pushed down until its body ends on the last cell: with 40 cells, 10 used
// and a body of 6, 24 blanks go first. A body too big for the room left gets no blanks and runs on
// to another sheet.
void SheetPrinter::PrintBlock(const Block& block, const Envelope& envelope) {
  if (sheet_ == 0 || used_ >= capacity_ || used_ + block.heading.size() > capacity_) {
    QuebrarEnvelope(block, envelope);
  } else {
    PrintLines(block.heading);
  }
  while (block.atFoot && used_ + block.body.size() < capacity_) ImprimirLinhaEmBranco();

  // The body goes out by whole rows, so a break never parts the cells of one row. Its size must be
  // a multiple of the column count, since subspan may not reach past the end.
  const std::size_t columns = options_.Columns();
  for (std::size_t cell = 0; cell < block.body.size(); cell += columns) {
    // A sheet too short for its own headings still takes one row, or the envelope would never end.
    if (used_ >= capacity_ && used_ > headingCells_) QuebrarEnvelope(block, envelope);
    PrintLines(std::span(block.body).subspan(cell, columns));
  }
}

void SheetPrinter::PrintLines(std::span<const Line> lines) {
  for (const Line& line : lines) PrintLine(line);
}

void SheetPrinter::PrintLine(const Line& line) {
  if (options_.twoColumns) {
    report_.RepParam("R0", OrBlank(line.code));
    report_.RepParam("R1", OrBlank(line.description));
    report_.RepParam("R2", OrBlank(line.reference));
    report_.RepParam("R3", OrBlank(line.amount));
  } else {
    report_.RepParam("R0", OrBlank(line.reference));
    report_.RepParam("R1", line.deduction ? kBlank : OrBlank(line.amount));
    report_.RepParam("R2", line.deduction ? OrBlank(line.amount) : kBlank);
    report_.RepParam("R3", OrBlank(line.code));
    report_.RepParam("R4", OrBlank(line.description));
  }
  // The optional keeps the font step alive until the function returns, after the section is
  // printed; a plain object inside the if would end too early.
  std::optional<ScopedFontStep> font;
  if (line.memory) font.emplace(report_, Section::EventLine, kMemoryFontStep);
  report_.RepPrintSection(Section::EventLine);
  ++used_;
}

void SheetPrinter::ImprimirLinhaEmBranco() {
  // In two columns a blank fills one cell, not a whole row, so it goes out as an empty event line,
  // which PrintLine counts.
  if (options_.twoColumns) return PrintLine({});
  report_.RepParam("R0", kBlank);
  report_.RepPrintSection(Section::BlankLine);
  ++used_;
}

void SheetPrinter::Pad(const Envelope& envelope) {
  const std::optional<Line>& profitSharing = envelope.footer.profitSharing;
  if (!profitSharing) {
    while (used_ < capacity_) ImprimirLinhaEmBranco();
    return;
  }
  // That line takes the last row but one, or the only row of a sheet of one. A sheet whose events left no
  // room for it hands it on to another, unless the sheet holds no more than its headings.
  const std::size_t rows = std::min<std::size_t>(2, capacity_);
  // With 20 cells, 18 used still leave room for the line and the blank below it, while 19 force
  // another sheet. The empty block gives that sheet no heading but the taker's.
  if (used_ + rows > capacity_ && used_ > headingCells_) QuebrarEnvelope({}, envelope);
  while (used_ + rows < capacity_) ImprimirLinhaEmBranco();
  PrintLine(*profitSharing);
  if (rows == 2) report_.RepPrintSection(Section::BlankLine);
}

// The order matters: the old sheet's foot must end its group before a new one is opened, and the
// back side prints between the two. sheet_ is raised first because the header prints it, so the
// first sheet shows 01.
void SheetPrinter::QuebrarEnvelope(const Block& block, const Envelope& envelope) {
  if (++sheet_ > 1) PrintContinuation(envelope);
  if (options_.backSide == BackSide::Before) ImprimirVerso(envelope.observations);
  // A sheet is cut from the page whole, so it goes to a new page unless all of it fits.
  sheetGroup_.emplace(report_.Report(), KeepRule{.head = kWholeGroup});
  ImprimirCabecalho();
  used_ = 0;
  // The taker whose share this is heads the sheet, above a teacher's lesson type.
  PrintLines(envelope.takerHeading);
  PrintLines(block.heading);
  headingCells_ = used_;
}

void SheetPrinter::PreencherNomeFuncionario() {
  const bool social = employee_.nomeSocial && !IsBlank(employee_.nomeSocial->AsString());
  report_.RepParam("pNomeFunc", (social ? *employee_.nomeSocial : employee_.nomeFunc).AsString());
}

void SheetPrinter::ImprimirCabecalho() {
  // The count runs on from one envelope to the next, as Print does not reset it. It stands at 2
  // before the third sheet, which is when the page ends.
  if (sheetsOfRun_ > 0 && sheetsOfRun_ % kSheetsPerPage == 0) report_.RepEndOfPage(true);
  ++sheetsOfRun_;

  // These contract types pay their contribution under a registration of their own.
  const bool ownRegistration = InStrArray(employee_.tipoContr.AsString(), {"04", "08"});
  report_.RepParam("pNumeroInscrInss",
                   ownRegistration ? "Nº Inscrição INSS: " + employee_.numeroInscrInss.AsString() : "");
  report_.RepParam("R0", FormatFloat("00", sheet_));
  if (options_.companyHeader == CompanyHeader::Filled) FillCompanyHeader();
  if (options_.companyHeader == CompanyHeader::Emptied) {
    Set({"R21", "R22", "R23", "R24", "R25", "R26", "R27"}, "");
  }
  report_.RepPrintSection(Section::CompanyHeader);
  report_.RepPrintSection(Section::EmployeeHeader);
}

void SheetPrinter::FillCompanyHeader() {
  report_.RepParam("R21", CompanyName());
  report_.RepParam("R22", employee_.nomeEstab.AsString());
  report_.RepParam("R23", employee_.nomeMunic.AsString());
  report_.RepParam("R24", employee_.siglaEstado.AsString());
  report_.RepParam("R25", RegistrationCaption(employee_.tipoInscr.AsInteger()));
  report_.RepParam("R26", employee_.inscrFederal.AsString());
  report_.RepParam("R27", DateToStr(employee_.compet.AsDate()));
}

// Each company's name is fetched once and kept. The returned reference stays valid when others are
// added, since a std::map does not move its elements.
const std::string& SheetPrinter::CompanyName() {
  const auto [name, isNew] = companyNames_.try_emplace(employee_.Company());
  if (isNew) name->second = NomeEmpresa(name->first);
  return name->second;
}

void SheetPrinter::PrintContinuation(const Envelope& envelope) {
  PreencherTotais(envelope.footer);
  // This must follow PreencherTotais, which also writes R1 to R5 and R7. Blanked here, or replaced
  // by the notice in R4, they leave the figures in R11 to R15.
  Set({"R0", "R1", "R2", "R3", "R5", "R6", "R7", "RLiq"}, kBlank);
  Set({"R16", "R17", "R18", "R19", "R100", "R101", "R103"}, "");
  report_.RepParam("R4", "                            Continua...");
  report_.RepParam("R102", "Continua...");
  report_.RepPrintSection(Section::Totals);
  if (options_.separateObservations) report_.RepPrintSection(Section::Observations);

  report_.RepParam("R4", kBlank);
  FillMessage(true);
  report_.RepPrintSection(Section::Bases);
  CloseSheet(envelope.observations);
}

void SheetPrinter::PrintFooter(const Envelope& envelope) {
  const Footer& footer = envelope.footer;
  Set({"R0", "R17", "R100"}, footer.earnings);
  Set({"R1", "R18", "R101"}, footer.deductions);
  Set({report_.Params().ParamExists("RLiq") ? "RLiq" : "R2", "R16", "R102"}, footer.net);
  Set({"R19", "R103"}, footer.contractSalary);
  if (options_.separateObservations) {
    Set({"R3", "R4", "R5"}, kBlank);
    FillMessage(false);
  } else {
    FillObservations(envelope.observations.lines);
  }
  report_.RepPrintSection(Section::Totals);

  // Totals is printed by now, so R0 to R5 can take the salary and the bases. Separate observations
  // use R3 to R5 once more, hence they are filled only after Bases is printed.
  report_.RepParam("R0", footer.salary);
  PreencherTotais(footer);
  FillMessage(true);
  report_.RepPrintSection(Section::Bases);
  if (options_.separateObservations) {
    FillObservations(envelope.observations.lines);
    report_.RepPrintSection(Section::Observations);
  }
  CloseSheet(envelope.observations);
  if (options_.landscape) report_.RepEndOfPage(true);
}

void SheetPrinter::PreencherTotais(const Footer& footer) {
  Set({"R1", "R11"}, footer.inssBase);
  Set({"R2", "R12"}, footer.fgtsBase);
  Set({"R3", "R13"}, footer.fgts);
  Set({"R4", "R14"}, footer.irrfBase);
  Set({"R5", "R15"}, footer.irrfRate);
  report_.RepParam("R7", footer.dependants);
  report_.RepParam("LABELBASEIRRF", footer.irrfBaseCaption);
}

// The fourth place is the message's, so a fourth observation shows on the back side alone.
void SheetPrinter::FillObservations(std::span<const std::string> lines) {
  // Three entries are read whatever the list holds, so it must have at least three, blank ones
  // included.
  report_.RepParam("R3", lines[0]);
  report_.RepParam("R4", lines[1]);
  report_.RepParam("R5", lines[2]);
  FillMessage(false);
}

// The message shows in just one of its two places: with messageUnderBases on, the call for the
// totals writes an empty text and the call for the bases writes the message.
void SheetPrinter::FillMessage(bool underBases) {
  report_.RepParam("R6", underBases == options_.messageUnderBases ? std::string_view(options_.message) : "");
}

void SheetPrinter::CloseSheet(const Observations& observations) {
  report_.RepParam("R0", kBlank);
  // The header has already counted this sheet, so an odd count marks the first of a page, and only
  // that one gets the cut line after it.
  if (options_.cutLine && sheetsOfRun_ % kSheetsPerPage != 0) report_.RepPrintSection(Section::CutLine);
  sheetGroup_->End();
  sheetGroup_.reset();
  if (options_.backSide == BackSide::After) ImprimirVerso(observations);
}

void SheetPrinter::ImprimirVerso(const Observations& observations) {
  // The back side is the outside of the closed envelope, where the bank account must not show.
  std::string notes;
  for (const std::string& line : observations.lines) {
    if (!IsBlank(line) && !line.starts_with(kBankPrefix)) notes += line + "\r\n";
  }
  // An Exception from the back side is shown to the user and goes no further, so the fronts still
  // print.
  try {
    const auto back = CriarDM<TnDMReport>("npylRREnvelPgtoEnvelopadoVerso");
    TnpqPowerParam& params = back->GetParams();
    params.SetValues("R0", CompanyName());
    params.SetValues("R1", employee_.inscrFederal.AsString());
    params.SetValues("R2", employee_.codigoFuncContr.AsString());
    params.SetValues("R3", employee_.nomeFunc.AsString());
    params.SetValues("R4", FormatDateTime("mm/yyyy", employee_.compet.AsDate()));
    params.SetValues("R5", employee_.descrOrgan.AsString());
    params.SetValues("R6", notes);
    report_.RepInterno(*back);
  } catch (const Exception& failure) {
    ShowMessage(failure.what());
  }
}

void SheetPrinter::Set(std::initializer_list<std::string_view> variables, std::string_view text) {
  for (const std::string_view variable : variables) report_.RepParam(variable, text);
}

}  // namespace folha::envelope
