#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/sql_fragment.h"

namespace folha {

struct EmployeeKey {
  int company = 0;
  int contract = 0;

  friend auto operator<=>(const EmployeeKey&, const EmployeeKey&) = default;
};

/// The employees that a run will ask for, in the order in which it asks, cut into small groups of one
/// company each. One statement then reads what a whole group needs, where each statement of each employee
/// would cost a round trip to a database server.
class EmployeeGroups {
 public:
  struct Group {
    int company = 0;
    std::vector<int> contracts;

    /// The condition that `column` holds one of the group's contracts, each a bound value. Every group's
    /// condition has the same text.
    SqlFragment Filter(std::string_view column) const;
  };

  EmployeeGroups() = default;
  explicit EmployeeGroups(const std::vector<EmployeeKey>& inOrder);

  /// "1:12,1:7,2:3": company and contract of each, in order. Throws on another text.
  static EmployeeGroups Parse(std::string_view text);
  /// The text that `Parse` reads.
  static std::string Written(const std::vector<EmployeeKey>& inOrder);

  /// The group of an expected employee; nothing for another.
  std::optional<std::size_t> GroupOf(EmployeeKey employee) const;
  const Group& operator[](std::size_t index) const { return groups_[index]; }

 private:
  /// Eight employees' rows are read in about the time that the pages waiting to be drawn take, so that the
  /// drawing seldom waits for a group; and a run asks an eighth of the statements that it would one by one.
  static constexpr std::size_t kGroupSize = 8;

  std::vector<Group> groups_;
  /// By employee, for a lookup that holds a selection of many thousands in little memory.
  std::vector<std::pair<EmployeeKey, std::size_t>> groupOf_;
};

/// The rows of the group in hand, each employee's until they have been served. Reading a later group lets
/// the one in hand go, so that a run holds one group at a time.
template <typename Rows>
class GroupRows {
 public:
  /// Reads a group's rows, by contract.
  using ReadGroup = std::function<std::map<int, Rows>(const EmployeeGroups::Group&)>;

  /// Takes an employee's rows out, reading their group with `read` when they are the first of it to be
  /// asked for. Nothing for an employee who was not expected, was served already, or whose group has gone.
  std::optional<Rows> Take(const EmployeeGroups& groups, EmployeeKey employee, const ReadGroup& read) {
    const std::optional<std::size_t> group = groups.GroupOf(employee);
    if (!group) return std::nullopt;
    if (!held_ || *held_ < *group) {
      rows_ = read(groups[*group]);
      for (const int contract : groups[*group].contracts) rows_.try_emplace(contract);
      held_ = group;
    }
    if (*held_ != *group) return std::nullopt;
    auto node = rows_.extract(employee.contract);
    if (node.empty()) return std::nullopt;
    return std::move(node.mapped());
  }

  /// Forgets the group in hand.
  void Clear() {
    held_.reset();
    rows_.clear();
  }

 private:
  std::optional<std::size_t> held_;
  std::map<int, Rows> rows_;
};

}  // namespace folha
