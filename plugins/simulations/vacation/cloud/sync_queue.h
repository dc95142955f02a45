#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/sql.h"
#include "platform/payroll/cloud_service.h"
#include "plugins/common/mapping.h"

namespace folha::vacation {

/// One notice for the cloud service.
struct TnDadosEnvio {
  std::string type;
  int company = 0;
  int establishment = 0;
  std::string registration;
  std::string key;
  Date start;
  Date payment;

  bool operator==(const TnDadosEnvio&) const = default;
};

struct TnCdsEstabMap : TnFieldMapper {
  TField& codigoEmpresa = Field("CODIGOEMPRESA");
  TField& codigoEstab = Field("CODIGOESTAB");
  TField& statusSincTavi = Field("STATUSSINCTAVI");
  TField& codigoTabFeriado = Field("CODIGOTABFERIADO");
  TField& inscrFederal = Field("INSCRFEDERAL");
};

/// The notices that wait to be sent, whatever they tell of.
class SyncQueue {
 public:
  /// Tells whether two notices are the same, so that one of them need not be sent.
  using Comparer = std::function<bool(const TnDadosEnvio&, const TnDadosEnvio&)>;

  virtual ~SyncQueue() = default;
  void Clear() { items_.clear(); }
  int Count() const { return static_cast<int>(items_.size()); }
  bool PodeSincronizar() const { return Count() > 0; }
  /// Sends each notice. The queue is empty afterwards, also after a failure.
  void Sincronizar(const InWebServiceTaviServicoDecorrente::Callback& onAnswer);

 protected:
  /// The establishment's row if it synchronises with the cloud, else null.
  const TnCdsEstabMap* PodeAdicionar(int company, int establishment);
  /// Queues the notice, unless an equal one waits.
  void Enqueue(TnDadosEnvio item);
  /// None by default: notices are the same when all their members are.
  virtual Comparer PegarComparadorDados() const { return {}; }

 private:
  const TnCdsEstabMap& CarregarEstabelecimento(int company, int establishment);

  std::vector<TnDadosEnvio> items_;
  Cursor establishment_;
};

/// The queue of one kind of record.
template <typename Record>
class TnWSTaviServicoDecorrenteSincronizaDados : public SyncQueue {
 public:
  /// Queues the record, if its establishment synchronises.
  void Add(const Record& record) {
    const TnCdsEstabMap* establishment =
        PodeAdicionar(PegarCodigoEmpresaEnvio(record), PegarCodigoEstabEnvio(record));
    if (establishment) Enqueue(PreencherDadosEnvio(record, *establishment));
  }

 protected:
  virtual int PegarCodigoEmpresaEnvio(const Record& record) const = 0;
  virtual int PegarCodigoEstabEnvio(const Record& record) const = 0;
  virtual TnDadosEnvio PreencherDadosEnvio(const Record& record,
                                           const TnCdsEstabMap& establishment) const = 0;
};

}  // namespace folha::vacation
