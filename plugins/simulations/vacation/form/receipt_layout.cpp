/*
 * Lays out the receipt: for the web as a description that is returned, for the desktop by
 * rearranging a form that already has its controls. The desktop functions find controls by caption
 * or field name, so they must run after those controls are added. ReceiptForm wraps the grid of
 * dates in its panel first, then arranges the columns, and settles the tab order of the instalment
 * fields last.
 */
#include "plugins/simulations/vacation/form/receipt_layout.h"

#include "platform/core/number.h"
#include "platform/data/form/form_tools.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFeriasBase_U.h"

namespace folha::vacation {
namespace {

constexpr int kDatesPanelWidth = 190;
constexpr int kColumnGap = 20;

}  // namespace

// The rows refer to widgets by position, counted from 0: {1, 2} puts the second and third on one
// row, and {5} is the events' detail. Inserting or removing a widget shifts the numbers after it,
// so the rows have to be adjusted too.
CloudLayout ReceiptWebLayout() {
  const std::string key(kReceiptKey);
  const DetailInfo dates{"TnPylDMReciboFeriasDiasDescon", key};
  return {
      .widgets =
          {{.fields = key + ";TIPORECIBO;VALORSAL"},
           {.fields = "DATAPGTO;DIASFERIAS;DIASABONO;CONCESSAOABONO;DATAABONO;DATAFINALFERIAS;"
                      "DATARETORNOFERIAS;PAGAUMTERCO;PAGAADTO13;DESCTAXASIND;DESCPARVALE;DESCADTO;"
                      "DESCONTPARCELA;NUMEROPARCELA;COMPETINICIAL;DIASPREMIO"},
           {.fields = "PERCENTUALRECIBOFERIAS;FORMAGERACAO;DIASREMUN;DATAAVISO;DIASDOBROFERIAS;"
                      "DIASDOBROABONO;DATASOLICABONO;DIASESTABILIDADE;CODIGOUSUARIO;DATAHORALCTO;ORIGEMDADO"},
           {.detail = dates},
           {.title = "Dias a Desconsiderar", .detail = dates},
           {.detail = {"TnPylDMFeriasEvento", key}}},
      .rows = {{0}, {1, 2}, {4}, {5}}};
}

// Puts a panel in the grid's place and the grid inside it, filling what the strip for the buttons
// at the right leaves free. A form without the grid is left as it is.
void AjustarPainelDatasDesconsiderar(RecordForm& form) {
  Control* grid = form.Find(kDisregardedGrid);
  if (!grid) return;
  // The grid's place is copied before the grid moves; afterwards its parent would be the panel
  // itself.
  Control& panel = form.Add({.name = "Painel Datas Desconsiderar",
                             .align = grid->align,
                             .left = grid->left,
                             .top = grid->top,
                             .width = kDatesPanelWidth,
                             .height = grid->height,
                             .parent = grid->parent});
  panel.tabOrder = grid->tabOrder;
  form.Add({.name = "Botões Datas Desconsiderar", .align = Align::Right, .parent = &panel});
  grid->parent = &panel;
  grid->align = Align::Client;
}

void ArrangeInColumns(RecordForm& form) {
  const Control* twelfths = form.Find("Avos Férias");
  const Control* grid = form.Find(kDisregardedGrid);
  // Each entry is one line of the two columns, and the last fills only the first. The captions
  // repeat those given in period_controls.cpp, so renaming one there means renaming it here. If
  // "Avos Férias" has tab order 4, numbering starts at 5; without that control it starts at 0 with
  // the standard height. A grid 100 high gives an initial height of 50.
  const TnControleColuna columns{.firstTabOrder = twelfths ? twelfths->tabOrder + 1 : 0,
                                 .columnGap = kColumnGap,
                                 .lineDistance = twelfths ? twelfths->height : RecordForm::kControlHeight,
                                 .initialHeight = grid ? RoundToInt(grid->height / 2.0) : 0,
                                 .lines = {{"Situação do Período", "Salário Contratual"},
                                           {"DATAFINALFERIAS", "DATAINICIALFERIAS"},
                                           {"Calculado Conforme", "DATAPGTO"},
                                           {"Avos Férias", "PERCENTUALRECIBOFERIAS"},
                                           {"Dias de Direito", "SEQRECIBOFERIAS"},
                                           {"Dias já Pagos", "DIASFERIAS"},
                                           {"Dias de Abono já Pagos", "DIASABONO"},
                                           {"Dias de Faltas", "CONCESSAOABONO"},
                                           {"Dias de Afastamento", "DATAABONO"},
                                           {"Dias de Licença Remunerada", kDisregardedGrid},
                                           {"Dias de Licença Maternidade", "DATARETORNOFERIAS"},
                                           {"Dias de Serviço Militar", "PAGAUMTERCO"},
                                           {"Dias de Saldo", "PAGAADTO13"},
                                           {"FORMAGERACAO", "DESCTAXASIND"},
                                           {"DIASREMUN", "DESCPARVALE"},
                                           {"DATAAVISO", "DESCADTO"},
                                           {"DIASDOBROFERIAS", "DESCONTPARCELA"},
                                           {"DIASDOBROABONO", "NUMEROPARCELA"},
                                           {"DATASOLICABONO", "COMPETINICIAL"},
                                           {"DIASESTABILIDADE", "DIASPREMIO"},
                                           {"TIPORECIBO"}}};
  columns.Arrange(form);
}

void AskForInstalmentsFirst(RecordForm& form) {
  // With NUMEROPARCELA at 12, DESCONTPARCELA takes 12 and NUMEROPARCELA moves to 13. The user thus
  // reaches the field that opens the number of instalments before the number itself. No other
  // control is renumbered.
  form["DESCONTPARCELA"].tabOrder = form["NUMEROPARCELA"].tabOrder++;
}

}  // namespace folha::vacation
