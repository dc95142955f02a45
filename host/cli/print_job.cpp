#include "host/cli/print_job.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "host/cli/trace_file.h"
#include "host/pdf/pdf_output.h"
#include "platform/core/number.h"
#include "platform/core/scope_exit.h"
#include "platform/report/form_input.h"

namespace folha::host {
namespace {

/// Watches the engine's output and the dialogs, to tell how the print has ended.
class Verdict : public ReportOutput, public UserInterface {
 public:
  explicit Verdict(UserInterface& user) : user_(user) {}

  void BeginPage(PageSize /*size*/) override { ++result_.pages; }
  void WriteFile(std::string_view /*name*/, std::string_view /*content*/) override { ++result_.files; }
  void Post(Caption caption, MessageType /*type*/, std::string_view /*text*/) override {
    Worsen(caption.error ? ExitCode::Failed : ExitCode::Notices);
  }

  void Show(DialogType type, std::string_view text) override {
    if (type != DialogType::Information) Worsen(ExitCode::Notices);
    if (type == DialogType::Error) errorShown_ = true;
    user_.Show(type, text);
  }
  bool Ask(std::string_view question) override { return user_.Ask(question); }
  bool ShowProgress(std::string_view text, int done, int total) override {
    const bool cancelled = user_.ShowProgress(text, done, total);
    if (cancelled) Stop(ExitCode::Failed, "cancelled");
    return cancelled;
  }
  void HideProgress() override { user_.HideProgress(); }
  void OpenFile(const std::filesystem::path& file) override { user_.OpenFile(file); }

  /// A silent abort is a stop only if the report has left something to read.
  void Aborted(const EAbort& abort) {
    if (result_.exit == ExitCode::Done) Stop(ExitCode::Failed, abort.what());
  }
  void Stop(ExitCode exit, std::string_view failure) {
    result_.exit = exit;
    result_.failure = failure;
  }

  bool DocumentIsGood() const { return result_.exit == ExitCode::Done || result_.exit == ExitCode::Notices; }
  const PrintResult& Result() const { return result_; }

  /// A run that has left nothing to read says so. An error shown on the way is then what it came to, and
  /// the run has failed; what was printed before an error stays, with its notices to read.
  void Conclude(bool writesFiles) {
    if (result_.pages > 0 || result_.files > 0 || !DocumentIsGood()) return;
    const std::string_view done = writesFiles ? "written" : "printed";
    if (errorShown_)
      return Stop(ExitCode::Failed, Format("nothing was %s, because of the error above", {done}));
    result_.remark = result_.exit == ExitCode::Done
                         ? Format("nothing to %s: the selection is empty", {writesFiles ? "write" : "print"})
                         : Format("nothing was %s: the messages above say why", {done});
  }

 private:
  void Worsen(ExitCode exit) {
    if (DocumentIsGood()) result_.exit = exit;
  }

  UserInterface& user_;
  PrintResult result_;
  bool errorShown_ = false;
};

/// A global of the host, and the values that it takes.
struct HostGlobal {
  std::string_view name;
  std::string_view takes;
  bool (*reads)(std::string_view text);
};

bool InRange(std::string_view text, int first, int last) {
  const std::optional<int> number = TryStrToInt(text);
  return number && *number >= first && *number <= last;
}

constexpr HostGlobal kHostGlobals[] = {
    {"gCodigoEmpresa", "o código de uma empresa",
     [](std::string_view text) { return InRange(text, 1, INT_MAX); }},
    {"gCodigoEmpresaAtiva", "o código de uma empresa",
     [](std::string_view text) { return InRange(text, 1, INT_MAX); }},
    {"gHoraCent", "0 ou 1", [](std::string_view text) { return InRange(text, 0, 1); }},
    // 0 lists no absences; 1 to 5 are the ways to count them.
    {"gCalculoFaltas", "um número de 0 a 5", [](std::string_view text) { return InRange(text, 0, 5); }},
    {"gArquivoSincronizacao", "o nome de um arquivo", [](std::string_view text) { return !IsBlank(text); }},
};

/// Refuses a global that the host does not know, or a value that it cannot read, as the form refuses a
/// parameter.
void CheckGlobals(const std::vector<ParamAssignment>& globals) {
  for (const auto& [name, text] : globals) {
    const auto known = std::ranges::find_if(
        kHostGlobals, [&](const HostGlobal& global) { return SameText(global.name, name); });
    if (known == std::end(kHostGlobals))
      throw EParamRefused(name, text, "o sistema não tem esta variável global.");
    if (!known->reads(text)) throw EParamRefused(name, text, Format("o valor deve ser %s.", {known->takes}));
  }
}

/// The company in which the user works: the first that the print selects, unless a global says otherwise.
void SetGlobals(const PrintRequest& request, NameMap<std::string>& globals) {
  for (const auto& [name, text] : request.globals) globals[name] = text;

  int company = 1;
  for (const auto& [name, text] : request.params) {
    if (SameText(name, "pCodigoEmpresa")) company = StrToIntDef(text.substr(0, text.find_first_of(",;-")), 1);
  }
  const auto active = globals.find("gCodigoEmpresaAtiva");
  globals.try_emplace("gCodigoEmpresa", active != globals.end() ? active->second : std::to_string(company));
  globals.try_emplace("gCodigoEmpresaAtiva", globals.at("gCodigoEmpresa"));
  // Absences are counted from the leaves, as the payroll calculation counts them.
  globals.try_emplace("gCalculoFaltas", "1");
}

class PrintJob {
 public:
  PrintJob(Application& application, const PrintRequest& request, Verdict& verdict, ReportOutput& observer)
      : application_(application), request_(request), verdict_(verdict), outputs_{&verdict, &observer} {}

  void Run() {
    const ScopeExit tidy([this] {
      SharedConnection().RollBackAll();
      application_.Outputs().Assign({});
    });
    application_.Outputs().Assign(outputs_);
    const ReportDefinition& definition = application_.Installed().Report(request_.report);
    const auto module = application_.OpenReport(definition, request_.params);
    module->Report().GetDocument().Restart();
    for (const std::string& name : request_.split) MarkSeparator(module->GetParams(), name);
    CheckRequired(module->GetParams());
    CheckPeriods(module->GetParams());

    OpenFiles(definition);
    try {
      module->Print();
    } catch (const EAbort& abort) {
      verdict_.Aborted(abort);
    }
    // Some reports never ask whether the user has cancelled.
    verdict_.ShowProgress(definition.title, 0, 0);
    verdict_.Conclude(definition.writesFolder);
  }

  /// The trace of a failed run is kept, since it tells how far the run came.
  void Publish() {
    if (trace_) trace_->Publish();
    if (pdf_ && verdict_.DocumentIsGood()) pdf_->Publish();
  }

 private:
  void OpenFiles(const ReportDefinition& definition) {
    if (!request_.out.empty()) {
      const auto target = definition.writesFolder  ? PdfOutput::Target::Folder
                          : request_.split.empty() ? PdfOutput::Target::File
                                                   : PdfOutput::Target::Split;
      outputs_.push_back(
          &pdf_.emplace(request_.out, target, definition.DisplayName(), application_.Outputs()));
    }
    if (!request_.trace.empty()) outputs_.push_back(&trace_.emplace(request_.trace));
    application_.Outputs().Assign(outputs_);
  }

  Application& application_;
  const PrintRequest& request_;
  Verdict& verdict_;
  std::vector<ReportOutput*> outputs_;
  std::optional<PdfOutput> pdf_;
  std::optional<TraceFile> trace_;
};

void Attempt(Verdict& verdict, const std::function<void()>& step) {
  try {
    step();
  } catch (const UsageError& error) {
    verdict.Stop(ExitCode::WrongUsage, error.what());
  } catch (const EParamRefused& error) {
    verdict.Stop(ExitCode::WrongUsage, error.what());
  } catch (const std::exception& error) {
    verdict.Stop(ExitCode::Failed, error.what());
  }
}

}  // namespace

PrintResult RunPrint(Application& application, const PrintRequest& request, Environment environment,
                     ReportOutput& observer) {
  Verdict verdict(*environment.user);
  environment.user = &verdict;
  SetGlobals(request, environment.globals);
  const ScopedEnvironment scope(std::move(environment));

  PrintJob job(application, request, verdict, observer);
  Attempt(verdict, [&] {
    CheckGlobals(request.globals);
    job.Run();
  });
  Attempt(verdict, [&] { job.Publish(); });
  verdict.HideProgress();
  return verdict.Result();
}

}  // namespace folha::host
