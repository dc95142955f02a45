/*
 * Inserts six fixed rows that depend on no employee: five in group 4.01, for FGTS, social security
 * and labour claims, and one in group 4.02, for the income tax withheld from wages.
 */
#include "host/database/sample/topics.h"

namespace folha::host::sample {

void AddTaxCodes() {
  InsertRows("IMPOSTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, GRUPOIMPOSTO, DESCRIMPOSTO",
             {
                 {115, 1, "4.01", "Recolhimento ao FGTS e informações à Previdência Social"},
                 {150, 1, "4.01", "Cessão de mão de obra e empreitada parcial"},
                 {155, 1, "4.01", "Obra de construção civil, empreitada total ou obra própria"},
                 {650, 1, "4.01", "Reclamatória trabalhista, acordo, dissídio ou convenção"},
                 {660, 1, "4.01", "Reclamatória trabalhista, recolhimento exclusivo ao FGTS"},
                 {561, 7, "4.02", "IRRF sobre rendimentos do trabalho assalariado"},
             });
}

}  // namespace folha::host::sample
