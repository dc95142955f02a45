#include "host/database/sample/sample.h"

#include "host/database/sample/topics.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"

namespace folha::host {
namespace {

// Without statistics a database may scan where it has an index. One word alone would name a stored statement.
void GatherStatistics() { ExecutarSQLDireto("ANALYZE /* every table */"); }

}  // namespace

void CreateSample(int employees) {
  using namespace sample;
  const Staff staff = GenerateStaff(employees);
  Transaction transaction;

  AddTaxTables();
  AddFormFields();
  AddEventCatalogue();
  AddCompanies();
  AddUnions();
  AddAveragesIndex();
  AddSchedules();
  AddPeople(staff);
  AddBenefits(staff);
  AddLeaves(staff);
  AddPayrolls(staff);
  AddVacations(staff);
  AddTerminations(staff);

  GatherStatistics();
  CalculateHistory();
  MoveMutualTerminations();

  GatherStatistics();
  transaction.Commit();
}

}  // namespace folha::host
