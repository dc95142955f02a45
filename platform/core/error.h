#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace folha {

/// The general failure, with a message for the user. Every exception type lives in the platform, so
/// that an exception can outlive the plug-in that threw it.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ~Exception() override;

  /// The message, followed by those of the failures attached to it.
  const char* what() const noexcept override;
  /// Keeps the message of a failure that came while this one was being handled, such as the commit
  /// that failed after a failed print, so that neither is lost.
  void Attach(std::string_view later);

 private:
  std::string whole_;  ///< Empty until something is attached.
};

/// A text or value that cannot be read as the type asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  ~EConvertError() override;
};

/// A failure of the database, or of a data set.
class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
  ~EDatabaseError() override;
};

/// A row that the database refused for one of the table's own constraints. Its message is the database's;
/// whoever knows which record the row is can say so in the user's words.
class EConstraintError : public EDatabaseError {
 public:
  enum class Kind {
    Key,        ///< Another row has the same primary key or unique values.
    Reference,  ///< A reference to a row that does not exist, or a deleted row that others refer to.
    Required,   ///< A column that may not be null.
    Rule,       ///< A check of the values.
  };

  /// `table` and `object` (the column, or the constraint's name) are empty where the database does not say.
  EConstraintError(const std::string& message, Kind kind, std::string table, std::string object)
      : EDatabaseError(message), kind_(kind), table_(std::move(table)), object_(std::move(object)) {}
  ~EConstraintError() override;

  Kind kind() const { return kind_; }
  const std::string& table() const { return table_; }
  const std::string& object() const { return object_; }

 private:
  Kind kind_;
  std::string table_;
  std::string object_;
};

/// Ends the work in hand without a message of its own: whoever throws it has already said why.
class EAbort : public Exception {
 public:
  EAbort();
  ~EAbort() override;
};

}  // namespace folha
