/*
 * Sums used months under composite keys and picks averages from a list by class type. TotalGeral
 * reads counted_, the copies that SomarTotalGeral takes, and not sums_, so months added to an
 * accumulator after its last copy stay out of the total until the key is passed there again.
 */
#include "plugins/common/averages_accumulator.h"

#include <algorithm>

namespace folha {
namespace {

template <typename Test>
const TnMediaCalculo* FindAverage(const Averages& averages, Test test) {
  const auto found = std::ranges::find_if(averages, test);
  // Points into the caller's list, so the result is valid only as long as that element stays in
  // place.
  return found == averages.end() ? nullptr : &*found;
}

}  // namespace

void TnMedia::Add(const TnMediaCompetencia& month) {
  if (!month.used) return;
  ValorOriginal += month.original;
  ValorCorrigido += month.corrected;
}

TRecMedia TRecMedia::Of(const TnMediaCalculo& average) {
  return {average.acquisitionStart, average.divisor, average.averagedEvent, average.classType};
}

void AveragesAccumulator::LimparMedias() {
  sums_.clear();
  counted_.clear();
}

TnMedia AveragesAccumulator::TotalGeral() const {
  TnMedia total;
  for (const auto& [key, sums] : counted_) {
    total.ValorOriginal += sums.ValorOriginal;
    total.ValorCorrigido += sums.ValorCorrigido;
  }
  return total;
}

bool IsOfClassType(const TnMediaCalculo& average, int classType) {
  // Negative class types match everything too, not just 0.
  return classType <= 0 || average.classType == classType;
}

const TnMediaCalculo* LocalizarMediaTipoAula(const Averages& averages, int classType) {
  return FindAverage(averages, [=](const auto& average) { return IsOfClassType(average, classType); });
}

const TnMediaCalculo* FirstUsedAverage(const Averages& averages, int classType) {
  return FindAverage(averages,
                     [=](const auto& average) { return average.used && IsOfClassType(average, classType); });
}

std::vector<const TnMediaCalculo*> DiscardedAverages(const Averages& averages, int classType) {
  std::vector<const TnMediaCalculo*> discarded;
  for (const TnMediaCalculo& average : averages) {
    if (!average.used && IsOfClassType(average, classType)) discarded.push_back(&average);
  }
  // Stable, so that options of one event keep their order in the list.
  std::ranges::stable_sort(discarded, {}, &TnMediaCalculo::averagedEvent);
  return discarded;
}

}  // namespace folha
