/*
 * Holds notices until they are sent to the cloud service. A derived queue turns its record into a
 * notice, once PodeAdicionar has found in the establishment's row that it synchronises, and
 * Enqueue drops a repeat. Sincronizar resolves the service, sends the notices in the order they
 * were queued and leaves the queue empty.
 */
#include "plugins/simulations/vacation/cloud/sync_queue.h"

#include <algorithm>
#include <utility>

#include "platform/core/scope_exit.h"

namespace folha::vacation {
namespace {

using Service = InWebServiceTaviServicoDecorrente;

// TnCdsEstabMap binds to these columns by name, so a column that it maps must be selected here.
constexpr std::string_view kEstablishment = R"(
    SELECT CODIGOEMPRESA, CODIGOESTAB, STATUSSINCTAVI, CODIGOTABFERIADO, INSCRFEDERAL
      FROM ESTAB
     WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB)";

std::shared_ptr<Service> ResolverServicoDecorrente() {
  std::shared_ptr<IInterface> resolved;
  try {
    resolved = TContainerDependencia::Resolve(Service::kGuid);
  } catch (const Exception& failure) {
    throw Exception(Format(
        "TContainerDependencia: Erro ao buscar Classe \"%s\". Verifique se a unit da classe está sendo "
        "inicializada",
        {failure.what()}));
  }
  auto service = std::dynamic_pointer_cast<Service>(resolved);
  if (!service) throw Exception("TContainerDependencia: Interface não suportada");
  return service;
}

}  // namespace

void SyncQueue::Sincronizar(const Service::Callback& onAnswer) {
  // Runs also when the service cannot be resolved or a send throws: notices not yet sent are
  // dropped, and the next batch reads its establishment afresh.
  const ScopeExit emptied([this] {
    establishment_.reset();
    Clear();
  });
  const auto service = ResolverServicoDecorrente();
  for (const TnDadosEnvio& item : items_) {
    service->Iniciar(item.type, onAnswer, item.payment, item.start)
        .Empresa(item.company)
        .Estabelecimento(item.establishment)
        .InscricaoFederal(item.registration)
        .Referencia(FormatDateTime("dd/MM/yyyy", item.start))
        .Automatico()
        .Substituir()
        .Chave(item.key)
        .Concluido()
        .Enviar();
  }
}

const TnCdsEstabMap* SyncQueue::PodeAdicionar(int company, int establishment) {
  const TnCdsEstabMap& row = CarregarEstabelecimento(company, establishment);
  return row.statusSincTavi.AsInteger() != 0 ? &row : nullptr;
}

const TnCdsEstabMap& SyncQueue::CarregarEstabelecimento(int company, int establishment) {
  const Values key{company, establishment};
  // The last row read is kept, so successive records of one establishment share a single query.
  if (!establishment_ || establishment_->FieldValues("CODIGOEMPRESA;CODIGOESTAB") != key) {
    OpenOrRefresh(establishment_, kEstablishment, key);
  }
  return ObterMapeamento<TnCdsEstabMap>(*establishment_);
}

// Compares with waiting notices only: once the queue has been sent, an equal notice can be queued
// again.
void SyncQueue::Enqueue(TnDadosEnvio item) {
  const Comparer same = PegarComparadorDados();
  const auto waiting = [&](const TnDadosEnvio& queued) { return same ? same(queued, item) : queued == item; };
  if (std::ranges::none_of(items_, waiting)) items_.push_back(std::move(item));
}

}  // namespace folha::vacation
