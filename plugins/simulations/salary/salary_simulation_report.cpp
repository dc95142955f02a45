/*
 * Runs the application's percentage salary adjustment inside a transaction that is rolled back,
 * and prints the changed salaries while they can still be read. Both steps take their selection
 * from the same form parameters, so the report covers the employees that the adjustment was given.
 * The adjustment has to come first, and both have to finish before the transaction object is
 * destroyed. The salary screens are brought up to date only after that.
 */
#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/data/data_module.h"
#include "platform/data/process_module.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"
#include "platform/report/report_module.h"
#include "plugins/frame/nrwBaseDllReg.h"
#include "plugins/simulations/simulated_calculation.h"

namespace folha::simulations {
namespace {

/// The one interval of the adjustment, which holds every salary.
constexpr double kLowestSalary = 0.01;
constexpr double kHighestSalary = 999'999'999'999.99;

/// Shows what a raise would cost. The application's own adjustment process is run and its report printed,
/// inside a transaction that is rolled back.
class TSalarySimulationReport : public TnrwBaseDll {
 public:
  using TnrwBaseDll::TnrwBaseDll;

  std::string Versao() const override { return "[versao: 1.0.0.0]"; }

  void ImprimirInterno() override {
    // Settles whatever is pending on the shared connection first, so that the rollback ending the
    // simulation takes back the simulation's own writes and nothing older.
    SharedConnection().CommitAll();
    {
      // The inner braces set how long the transaction lives. Printing outside them would find the
      // salaries as they were before the adjustment.
      const SimulationTransaction transaction;
      AdjustSalaries();
      PrintChangedSalaries();
    }
    // Placed after the block has closed, so that whatever these modules read is the state after
    // the rollback and not the simulated salaries.
    for (const char* screen :
         {"TnPylDMFuncSalario", "TnPylDCFuncSalario", "TnPylDMFuncSalarioProf", "TnPylDCFuncSalarioProf"}) {
      AtualizarDM(screen);
    }
  }

 private:
  void AdjustSalaries() const {
    const auto process = CriarDM<TnDMPowerParam>("TnPylDPTabSalPerc", kSimulationInstance);
    process->CriarForm();
    // The interval module takes its instance name from the process, so the process has to be
    // created first.
    const auto intervals = CriarDM<TnDMClientDataSet>("TnPylDMTabSalIntervalo", process->Name());

    // Parameters and intervals both have to be in place before `Executar`, which is given nothing
    // else to work from.
    SetProcessParams(*process);
    FillIntervals(intervals->DataSet());
    process->Executar();
  }

  void SetProcessParams(TnDMPowerParam& process) const {
    process.SetParam("Data", RepParam("pDataAlteracao"));
    process.SetParam("CodigoMotivo", std::to_string(motivo_salario::kReajuste));
    process.SetParam("TipoReajuste", std::to_string(tipo_reajuste::kPercentual));
    process.SetParam("Normativo", RepParam("pNormativo"));
    process.SetParam("Admitido", RepParam("pAdmMes"));
    process.SetParam("Demitido", RepParam("pDemMes"));
    // These options are fixed at "1" rather than asked of the user.
    for (const char* option : {"AtuSal", "AtuCompl", "AtuAntec", "OndeAtu"}) process.SetParam(option, "1");
    process.SetParam("Empresas", RepParam("pCodigoEmpresa"));
    process.SetParam("Funcs", RepParam("pCodigoFuncContr"));
    process.SetParam("Organs", RepParam("pClassifOrgan"));
    process.SetParam("Sinds", RepParam("pCodigoSind"));
    process.SetParam("TiposContrs", RepParam("pCodigoTipoContr"));
    process.SetParam("Estabs", RepParam("pCodigoEstab"));
    process.SetParam("Arredondar", RepParam("pArredondar"));
  }

  void FillIntervals(TnClientDataSet& intervals) const {
    // Emptied before the row is appended, so that the dataset ends up with exactly one interval
    // whatever it held when it was created.
    intervals.EmptyDataSet();
    intervals.Append();
    intervals.Set("Inicial", kLowestSalary);
    intervals.Set("Final", kHighestSalary);
    intervals.Set("PercSal", StrToFloatDef(RepParam("pPercSalario")));
    intervals.Set("PercCompl", StrToFloatDef(RepParam("pPercComplemento")));
    intervals.Set("PercAntec", StrToFloatDef(RepParam("pPercAntecipado")));
    intervals.Post();
  }

  void PrintChangedSalaries() {
    const auto report = CriarDM<TnDMReport>("nPylRRSalarioAlterado001", kSimulationInstance);
    const std::string date = RepParam("pDataAlteracao");
    // The period is the single day of the change, with the day before it as `pDataAumento`: for a
    // change on 1 May, the period runs from 1 May to 1 May and `pDataAumento` is 30 April. The
    // selection repeats the one given to the process in `SetProcessParams`; a filter added there
    // has to be added here too, or the two would cover different employees.
    report->GetParams().SetValues({
        {"pDataEmissao", DateToStr(Today())},
        {"pDataAumento", DateToStr(StrToDate(date) - 1)},
        {"pDataInicial", date},
        {"pDataFinal", date},
        {"pCodigoEmpresa", RepParam("pCodigoEmpresa")},
        {"pCodigoFuncContr", RepParam("pCodigoFuncContr")},
        {"pClassifOrgan", RepParam("pClassifOrgan")},
        {"pCodigoSind", RepParam("pCodigoSind")},
        {"pCodigoTipoContr", RepParam("pCodigoTipoContr")},
        {"pCodigoEstab", RepParam("pCodigoEstab")},
        {"pListarSemAumento", "S"},
        {"pListarZerados", "S"},
        {"pQuebra", RepParam("pQuebra")},
        {"pQuebraPagina", RepParam("pQuebraPagina")},
        {"pSimulacao", "1"},
    });
    RepInterno(*report);
  }
};

const Startup<TSalarySimulationReport> startup;

}  // namespace
}  // namespace folha::simulations
