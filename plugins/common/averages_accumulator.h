#pragma once

#include <compare>
#include <map>
#include <vector>

#include "platform/core/date.h"
#include "platform/payroll/averages/average.h"

namespace folha {

/// The running sums of the used months of one average, or of several.
struct TnMedia {
  double ValorOriginal = 0;
  double ValorCorrigido = 0;

  /// Adds a month, unless it is not used.
  void Add(const TnMediaCompetencia& month);
};

/// Averages with equal keys share one TnMedia. A report leaves at zero what does not tell its averages apart.
struct TRecMedia {
  Date DataPerAquis;
  int Divisor = 0;
  int Evento = 0;
  int CodigoProfTipoAula = 0;

  /// The key with all four members.
  static TRecMedia Of(const TnMediaCalculo& average);

  auto operator<=>(const TRecMedia&) const = default;
};

/// The accumulators of the averages of one event.
class AveragesAccumulator {
 public:
  /// The accumulator under that key, which starts at zero. It lives until the next LimparMedias.
  TnMedia& PegarMediaAtual(const TRecMedia& key) { return sums_[key]; }
  /// Brings the grand total up to date with that accumulator. Each month counts once, however often this is
  /// called and however many averages share the accumulator.
  void SomarTotalGeral(const TRecMedia& key) { counted_[key] = sums_[key]; }
  /// Drops the accumulators and the grand total.
  void LimparMedias();

  TnMedia TotalGeral() const;
  const std::map<TRecMedia, TnMedia>& All() const { return sums_; }

 private:
  std::map<TRecMedia, TnMedia> sums_;
  std::map<TRecMedia, TnMedia> counted_;
};

/// The first average of that class type, used or not; the first of all for a class type of 0. Null for none.
const TnMediaCalculo* LocalizarMediaTipoAula(const Averages& averages, int classType);

/// The same among the used averages.
const TnMediaCalculo* FirstUsedAverage(const Averages& averages, int classType);

/// The options of a class type that the calculation discarded, by averaged event.
std::vector<const TnMediaCalculo*> DiscardedAverages(const Averages& averages, int classType);

/// Whether an average belongs under a class type; all do under 0.
bool IsOfClassType(const TnMediaCalculo& average, int classType);

}  // namespace folha
