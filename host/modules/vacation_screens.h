#pragma once

#include <string>

#include "platform/data/form/form_module.h"

// The application's grids around a vacation receipt.

namespace folha::host {

/// A grid over one table, with nothing to derive or check.
class GridModule : public FormModule {
 public:
  enum class Access { Editable, ReadOnly };

  GridModule(TableDef table, std::string key, Access access);

  std::string ChavePrimaria() const override { return key_; }

 private:
  std::string key_;
};

/// The events typed for a receipt.
class TnPylDMFeriasMovim : public GridModule {
 public:
  TnPylDMFeriasMovim();
};

class TnPylDMReciboFeriasDiasDescon : public GridModule {
 public:
  TnPylDMReciboFeriasDiasDescon();
};

/// A teacher's vacation events by class type.
class TnPylDMFeriasEventoProf : public GridModule {
 public:
  TnPylDMFeriasEventoProf();
};

class TnPylDCEvento : public GridModule {
 public:
  TnPylDCEvento();
};

/// The planned vacations. "Reciboferias" tells of each whether a receipt gives all, some or none of its days.
class TnPylDCProgFerias : public GridModule {
 public:
  TnPylDCProgFerias();
};

/// The planned vacations from which the user picks one for a receipt.
class TnPylDCProgFeriasRecibo : public GridModule {
 public:
  TnPylDCProgFeriasRecibo();
};

}  // namespace folha::host
