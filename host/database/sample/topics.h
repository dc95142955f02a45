#pragma once

#include "host/database/sample/staff.h"
#include "platform/data/insert_rows.h"

// The sample's rows, one topic to a file.

namespace folha::host::sample {

/// An event as it is typed: hours to be priced, or a value.
struct TypedEvent {
  int code;
  Value reference;
  Value value;
};

// What one topic needs to know of another.
std::vector<TypedEvent> VariablePayOf(const Employee& employee, Date month);
std::vector<Date> AbsencesOf(const Employee& employee);
bool IsOnVacation(const Employee& employee, Date day);

inline constexpr int kHolidayTable = 1;
inline constexpr double kFgtsPercent = 8;
/// What the evening shift works after 22:00.
inline constexpr int kNightMinutes = 90;

// What the calculation reads.
void AddTaxTables();
void AddFormFields();
void AddEventCatalogue();
void AddCompanies();
void AddLogo();
void AddQuotations();
void AddUnions();
void AddAveragesIndex();
void AddSchedules();
void AddHolidays();
void AddPeople(const Staff& staff);
void AddBenefits(const Staff& staff);
void AddLeaves(const Staff& staff);
void AddPayrolls(const Staff& staff);
void AddVacations(const Staff& staff);
void AddTerminations(const Staff& staff);

/// Calculates every payroll, vacation and termination, in the order in which they happened.
void CalculateHistory();
/// Terminations by agreement are calculated among the others, and then go to their own tables.
void MoveMutualTerminations();
/// Complements that pay a collective agreement's differences, and dismissals that were undone.
void AddTerminationAftermath(const Staff& staff);

/// The last month's punches, which come to the hours that it paid and deducted.
void AddPunches(const Staff& staff);
void AddTaxCodes();

}  // namespace folha::host::sample
