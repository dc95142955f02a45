#include "platform/payroll/timekeeping/employee_groups.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"
#include "platform/core/value.h"
#include "platform/data/sql.h"

namespace folha {

SqlFragment EmployeeGroups::Group::Filter(std::string_view column) const {
  // Bound one by one, the contracts show the database server how few they are, and it looks each up by its
  // key; a list bound as one value it would read the whole table for. A short group repeats its last
  // contract, so that every group runs the same statement.
  Values codes;
  for (std::size_t each = 0; each < kGroupSize; ++each)
    codes.emplace_back(contracts[std::min(each, contracts.size() - 1)]);
  const std::vector<std::string> marks(kGroupSize, "?");
  return SqlFragment(Format("%s IN (%s)", {column, Join(marks, ", ")}), std::move(codes));
}

EmployeeGroups::EmployeeGroups(const std::vector<EmployeeKey>& inOrder) {
  for (const EmployeeKey& employee : inOrder) {
    if (groups_.empty() || groups_.back().company != employee.company ||
        groups_.back().contracts.size() == kGroupSize) {
      groups_.push_back({.company = employee.company});
    }
    groups_.back().contracts.push_back(employee.contract);
    groupOf_.emplace_back(employee, groups_.size() - 1);
  }
  // An employee named twice belongs to the earlier group, and is read alone when asked for again.
  std::ranges::sort(groupOf_);
}

EmployeeGroups EmployeeGroups::Parse(std::string_view text) {
  std::vector<EmployeeKey> employees;
  for (const std::string& item : Split(text, ',')) {
    if (IsBlank(item)) continue;
    const std::vector<std::string> codes = Split(item, ':');
    if (codes.size() != 2)
      throw EConvertError("Lista de funcionários inválida: \"" + std::string(text) + "\".");
    employees.push_back({StrToInt(Trim(codes[0])), StrToInt(Trim(codes[1]))});
  }
  return EmployeeGroups(employees);
}

std::string EmployeeGroups::Written(const std::vector<EmployeeKey>& inOrder) {
  std::vector<std::string> items;
  for (const auto& [company, contract] : inOrder) items.push_back(Format("%d:%d", {company, contract}));
  return Join(items, ",");
}

std::optional<std::size_t> EmployeeGroups::GroupOf(EmployeeKey employee) const {
  const auto found =
      std::ranges::lower_bound(groupOf_, employee, {}, &std::pair<EmployeeKey, std::size_t>::first);
  if (found == groupOf_.end() || found->first != employee) return std::nullopt;
  return found->second;
}

}  // namespace folha
