/*
 * Carries a saved vacation receipt to the cloud service in two steps around a post.
 * VerificarSincronizacao decides while the dataset still knows the old values, and leaves its
 * answer in due_; SincronizarFerias acts on it after the post, through a queue that lives for that
 * call alone. The service's answers go to a callback, which shows a message only on failure.
 */
#include "plugins/simulations/vacation/cloud/receipt_sync.h"

#include <algorithm>

#include "platform/core/environment.h"
#include "plugins/simulations/vacation/cloud/nPylSincronizaTaviFerias_U.h"

namespace folha::vacation {
namespace {

constexpr int kProgressSteps = 2;

void AdicionarFeriasSincronizacao(TnPylSincronizaTaviFerias& queue, const TnDMClientDataSet& module) {
  const TnClientDataSet& receipt = module.DataSet();
  queue.Add({.codigoEmpresa = receipt["CODIGOEMPRESA"].AsInteger(),
             .codigoFuncContr = receipt["CODIGOFUNCCONTR"].AsInteger(),
             .nomeFunc = module.EdFindValueDataSetLookup("CODIGOFUNCCONTR", "NOMEFUNC").AsString(),
             .dataInicialFerias = receipt["DATAINICIALFERIAS"].AsDate(),
             .dataPgto = receipt["DATAPGTO"].AsDate()});
}

void RetornoSincronizacaoFerias(const InWebServiceTaviServicoDecorrente::Answer& answer) {
  if (answer.success) return;
  std::string text = "Sincronização Corvane Tavi (Férias).\r\n" + answer.text;
  for (const std::string& message : answer.messages) text += "\r\n" + message;
  nMessageDlg(DialogType::Warning, text);
}

}  // namespace

void ReceiptSync::VerificarSincronizacao(bool simulation) {
  const TnClientDataSet& receipt = module_.DataSet();
  const auto changed = [&](const char* name) {
    return receipt[name] != receipt.FieldByName(name).OldValue();
  };
  // An edit that leaves these four columns as they were is not told of; an insert is, whatever its
  // values.
  constexpr const char* kTold[] = {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAINICIALFERIAS", "DATAPGTO"};
  due_ = !simulation && (receipt.State() == DataSetState::Insert || std::ranges::any_of(kTold, changed));
}

void ReceiptSync::SincronizarFerias() {
  if (!due_) return;
  TnPylSincronizaTaviFerias queue;
  AdicionarFeriasSincronizacao(queue, module_);
  // Add leaves the queue empty when the establishment does not synchronise; no progress is shown
  // then.
  if (!queue.PodeSincronizar()) return;

  TnFraProgresso progress;
  progress.ConfigurarProgressoTotal("Sincronizando Corvane Tavi (Férias), Aguarde...", kProgressSteps);
  progress.IncProgressoTotal();
  queue.Sincronizar(RetornoSincronizacaoFerias);
  // Not reached when sending throws, so due_ then stays set until the next VerificarSincronizacao.
  due_ = false;
}

}  // namespace folha::vacation
