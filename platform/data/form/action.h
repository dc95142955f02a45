#pragma once

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace folha {

/// A command of a menu or tool bar.
struct TnAction {
  std::string name;
  std::string category;  ///< Its menu, with "\" between the levels.
  std::string caption;
  std::string hint;
  std::vector<std::string> shortcuts;
  int image = -1;
  int menuPosition = 0;
  std::string selectionCheck;  ///< The selection that the user makes before its module opens.
  std::string processModule;   ///< The work area that it opens in place of its own module.
  std::string styleClass;
  bool enabled = true;
  bool visible = true;
  bool inWebMenu = true;  ///< The web and HTTP clients offer it too.
  bool rightsControlled = true;
  bool logged = true;
  bool listed = false;  ///< It also stands in the list of all record screens.
  std::function<void()> onExecute;

  /// Runs the handler; false when the action is disabled or has none.
  bool Execute() const;
};

/// Actions stay where they are as more are added.
class TnActionList {
 public:
  TnAction& Add(TnAction action) { return actions_.emplace_back(std::move(action)); }
  /// Null when there is none of that name.
  TnAction* Find(std::string_view name);
  /// The same, but throws.
  TnAction& operator[](std::string_view name);

  auto begin() const { return actions_.begin(); }
  auto end() const { return actions_.end(); }

 private:
  std::deque<TnAction> actions_;
};

/// The parts of the suite that a customer may have.
enum class SuiteModule { Tax = 1, Payroll = 2 };
using SuiteModules = std::set<SuiteModule>;

/// The actions that every record form has.
namespace form_action {
inline constexpr std::string_view kInsert = "actDataSetInsert";
inline constexpr std::string_view kDelete = "actDataSetDelete";
inline constexpr std::string_view kDuplicate = "actDataSetDuplicate";
inline constexpr std::string_view kEdit = "actDataSetEdit";
inline constexpr std::string_view kPost = "actDataSetPost";
inline constexpr std::string_view kSearch = "ActAbrirCadastroLocaliza";
inline constexpr std::string_view kClose = "actFechar";
}  // namespace form_action

}  // namespace folha
