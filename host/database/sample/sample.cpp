#include "host/database/sample/sample.h"

#include "host/database/sample/topics.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"

namespace folha::host {
namespace {

// Without statistics a database may scan where it has an index. It goes table by table, since PostgreSQL
// would otherwise lock the catalogues that all of a server's databases share until the sample is complete.
void GatherStatistics() {
  for (const std::string& table : SharedConnection().TableNames()) ExecutarSQLDireto("ANALYZE " + table);
}

}  // namespace

void CreateSample(int employees) {
  using namespace sample;
  const Staff staff = GenerateStaff(employees);
  Transaction transaction;

  AddTaxTables();
  AddFormFields();
  AddEventCatalogue();
  AddCompanies();
  AddLogo();
  AddQuotations();
  AddUnions();
  AddAveragesIndex();
  AddSchedules();
  AddHolidays();
  AddPeople(staff);
  AddBenefits(staff);
  AddLeaves(staff);
  AddPayrolls(staff);
  AddVacations(staff);
  AddTerminations(staff);

  GatherStatistics();
  CalculateHistory();
  MoveMutualTerminations();
  AddPunches(staff);
  AddTaxCodes();
  AddTerminationAftermath(staff);

  GatherStatistics();
  transaction.Commit();
}

}  // namespace folha::host
