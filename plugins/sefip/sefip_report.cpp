/*
 * Connects the SEFIP form to the file generator. While the form is open its events go to
 * SefipForm; on printing, the parameters are read into one request, which is sent to the generator
 * once for each FPAS code. FpasCodes decides how many files that makes.
 */
#include "platform/core/number.h"
#include "platform/data/transaction.h"
#include "platform/payroll/sefip_generator.h"
#include "platform/report/report_module.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/sefip/queries.h"
#include "plugins/sefip/sefip_form.h"

namespace folha::sefip {
namespace {

constexpr int kLayout = 600;

/// Prints nothing: it asks the generator for one file, or for one per FPAS code.
class TSefipReport : public TnrwBaseDll {
 public:
  explicit TSefipReport(TnrwReport& report) : TnrwBaseDll(report), form_(report.GetParams()) {}

  std::string Versao() const override { return "[versao: 1.1.4.0]"; }

  void DepoisConfigurar(TnpqPowerParam& /*form*/) override { form_.Configure(); }
  void DoParamChange(TnpqParamItem& param) override { form_.Changed(param); }
  void DoParamExit(TnpqParamItem& param) override { form_.Left(param); }

  void ImprimirInterno() override {
    SefipRequest request = ReadRequest();
    const TpylOSefip generator;
    for (const int fpas : FpasCodes(request)) {
      // Only the FPAS code differs between the files. An empty list of codes, possible when the
      // query finds none, generates nothing.
      request.fpas = fpas;
      GerarArquivoSefip(generator, request);
    }
  }

 private:
  int Code(std::string_view name) const { return Params().Param(name).GetAsInteger(); }

  // The competence is converted without a fallback, as each request needs one. The grouping period
  // and its two dates use the variants with a default, because the form leaves them empty when no
  // grouping applies.
  SefipRequest ReadRequest() const {
    return {.companies = TrimRight(RepParam("pCodigoEmpresa")),
            .establishments = TrimRight(RepParam("pCodigoEstab")),
            .serviceTaker = Code("pCodigoOutEmp"),
            .contracts = TrimRight(RepParam("pCodigoFuncContr")),
            .thirdParties = TrimRight(RepParam("pCodigoTerc")),
            .layout = kLayout,
            .fileType = Code("pTipoArqCombo"),
            .taxCode = Code("pCodigoImposto"),
            .taxVariation = Code("pVariacaoImposto"),
            .gpsType = Code("pTipoGPSCombo"),
            .competence = StrToDate(RepParam("pCompet")),
            .processingGroup = Code("pCodigoGrupoProc"),
            .separatedByFpas = Code("pSepOrgan") == 1,
            .origin = 1,
            .reportHandle = RepObjProperty("Report", "Self").AsInteger(),
            .modality = Code("pModalidadeArquivo"),
            .groupingPeriod = StrToIntDef(RepParam("pCodigoPerCalculoAgrupador")),
            .firstCompetence = StrToDateDef(RepParam("pCompetIni")),
            .lastCompetence = StrToDateDef(RepParam("pCompetFim")),
            .copies = 1,
            .final = true};
  }

  /// One code for each file; 0 stands for all employees together.
  std::vector<int> FpasCodes(const SefipRequest& request) const {
    if (!request.separatedByFpas) return {0};
    // A code chosen on the form gives a single file and spares the query; without one, each code
    // in force gets a file.
    if (const int chosen = Code("pSepFPAS"); chosen > 0) return {chosen};

    // The column carries the alias G because the filter is placed inside kFpasInUse, where GPS has
    // that name.
    const SqlFragment companies = FilterInterval("G.CodigoEmpresa", request.companies);
    const Cursor inUse = ExecutarSQL(FormatSql(sql::kFpasInUse, {companies}), {request.competence});
    std::vector<int> codes;
    for (const auto& row : *inUse) codes.push_back(row.Field(0).AsInteger());
    return codes;
  }

  // The request is taken by value, so the completion control set here stays out of the caller's
  // copy. Pending work is committed before connection control is switched off, and controlOff
  // lives until the function ends, so it covers the whole generation even if that throws.
  void GerarArquivoSefip(const TpylOSefip& generator, SefipRequest request) const {
    SharedConnection().CommitAll();
    const ConnectionControlOff controlOff;
    request.completionControl = GetDMPower().ControleBaixasAutomaticas();
    generator.GenSefip(request);
  }

  SefipForm form_;
};

// Being an object at namespace scope, it is constructed when the module loads, without a call from
// here.
const Startup<TSefipReport> startup;

}  // namespace
}  // namespace folha::sefip
