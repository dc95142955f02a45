/*
 * Turns the report's parameters, which arrive as text, into one Options value. The small readers
 * differ in how they treat odd input: Number and Choice fall back to a default, Choice also checks
 * the range, and ReadCompanyHeader lets a non-integer throw. LerParametros settles last the one
 * option that depends on others.
 */
#include "plugins/pay_envelope/options.h"

#include <algorithm>

#include "platform/core/number.h"
#include "platform/data/sql.h"

namespace folha::envelope {
namespace {

constexpr int kDefaultRows = 15;
constexpr int kEmptiedHeader = 2;

// The fallback serves only a parameter that is absent. One that is present with anything but kSim
// is false, even where the fallback is true.
bool Flag(const TnpqPowerParam& params, std::string_view name, bool fallback = false) {
  return params.ParamExists(name) ? params.GetValues(name) == sim_nao::kSim : fallback;
}

template <typename T>
T Number(const TnpqPowerParam& params, std::string_view name, T fallback) {
  // Text that is no integer gives the fallback; an integer is taken as it stands, with no check of
  // its range.
  return static_cast<T>(StrToIntDef(params.GetValues(name), static_cast<int>(fallback)));
}

/// `fallback` also for a number outside `first` to `last`.
template <typename T>
T Choice(const TnpqPowerParam& params, std::string_view name, T first, T last, T fallback) {
  // The fallback need not be an end of the range: pPlanoSaude accepts Operator to Beneficiary, and
  // a number outside gives None.
  const T chosen = Number(params, name, fallback);
  return chosen >= first && chosen <= last ? chosen : fallback;
}

CompanyHeader ReadCompanyHeader(const TnpqPowerParam& params) {
  // pListarCab is parsed only when pCab is 1, so its text cannot throw otherwise.
  if (StrToInt(params.GetValues("pCab")) != 1) return CompanyHeader::None;
  return StrToInt(params.GetValues("pListarCab")) == kEmptiedHeader ? CompanyHeader::Emptied
                                                                    : CompanyHeader::Filled;
}

}  // namespace

// Not all switches read alike. pImprFerias is on unless it is kNao, pNaoDetalharPlanoSaude acts by
// being defined, whatever its value, and pRelat set to kSim turns the cut line off. Copies and
// rows are raised to at least 1, so an entry of 0 or -3 gives 1.
Options LerParametros(const TnpqPowerParam& params) {
  Options options{
      .recipients = Number(params, "pConsidera", Recipients::Marked),
      .printZeroNet = Number(params, "pListarLiquido", 1) == 1,
      .byTaker = Flag(params, "pQuebraRateio"),
      .takerOrder = Number(params, "pOrdemRateio", 1),
      .employeeOrder = Number(params, "oStep_1", 0),
      .totalFirst = Flag(params, "pTotalizarAntes"),
      .copies = std::max(1, Number(params, "pQuantCopia", 1)),

      .vacationEvents = params.GetValues("pImprFerias") != sim_nao::kNao,
      .sicknessAid = Flag(params, "pImprAuxDoenca", true),
      .days = Number(params, "pHoraDia", DaysRule::Never),
      .plan = Choice(params, "pPlanoSaude", PlanDetail::Operator, PlanDetail::Beneficiary, PlanDetail::None),
      .employerShareAsEarning = !params.ParamExists("pNaoDetalharPlanoSaude"),
      .alimony = Number(params, "pPensaoJudicial", 0) == 1,
      .teacher = Choice(params, "pProfessor", TeacherMode::None, TeacherMode::Lessons, TeacherMode::None),
      .teacherIndexes = Number(params, "pDemonstrarRefProfessor", 2) == 1,
      .hourValue = Number(params, "pCalcMediaSal", HourValue::None),
      .currency = Number(params, "pMoeda", 0),
      .quotationDay = Number(params, "pDiaConver", QuotationDay::PayrollStart),

      .message = params.GetValues("pMensagem"),
      .messageUnderBases = StrToInt(params.GetValues("pQual")) == 1,
      .bankAccount = Flag(params, "pListarDadosBanc", true),
      .takerNames = Flag(params, "pImpTomador"),
      .birthday = Flag(params, "pExibirFelicitacao", true),
      .separateObservations = Flag(params, "pSepararObs"),

      .twoColumns = Flag(params, "pSepProvDesc"),
      .rows = std::max(1, Number(params, "pMaxEvent", kDefaultRows)),
      .landscape = Flag(params, "pPaisagem"),
      .cutLine = !Flag(params, "pRelat"),
      .companyHeader = ReadCompanyHeader(params),
      .logo = Flag(params, "pImprimirLogo"),
      .backSide = Choice(params, "pImprFrenteVerso", BackSide::Before, BackSide::None, BackSide::None),
  };
  // This waits for the finished `options`, because the INSS calculation is detailed only without a
  // split by taker and without a teacher mode. `teacher` has been through Choice by then, so an
  // out-of-range pProfessor counts as None.
  options.inssMemory = Number(params, "pDetalharMemoriaCalcINSS", 0) == 1 && !options.byTaker &&
                       options.teacher == TeacherMode::None;
  return options;
}

SqlFragment FilterOf(TnpqPowerParam& params, std::string_view column, std::string_view name) {
  const TnpqParamItem* item = params.ParamUnCheck(name);
  return item ? item->Filter(column) : SqlFragment();
}

}  // namespace folha::envelope
