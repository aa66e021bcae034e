#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Data that cannot be read as what it should be. The message says where and why.
/// Unless its reader catches it, as the save files' does, it ends the program with a failure status.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Where a value was written. File names live as long as the program.
struct Origin {
  std::string_view file;
  int line = 0;

  static std::string_view KeepFileName(std::string_view file);
};

/// One node of a parsed JSON or YAML document. Members keep the order in which they were written.
class Value {
 public:
  enum class Kind { Null, Bool, Int, Number, String, List, Map };
  struct Member;

  Value();
  explicit Value(bool flag);
  explicit Value(int number);
  explicit Value(std::int64_t number);
  explicit Value(double number);
  explicit Value(std::string text);
  explicit Value(const char* text);
  static Value EmptyList();
  static Value EmptyMap();
  /// An unquoted YAML scalar: typed by its look, yet still readable as the text that was written.
  static Value FromPlainText(std::string text);

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsNumber() const { return kind == Kind::Int || kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsList() const { return kind == Kind::List; }
  bool IsMap() const { return kind == Kind::Map; }

  // Each of these fails when the value is of another kind. Null counts as an empty list or map.
  bool AsBool() const;
  std::int64_t AsInt() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const std::vector<Value>& Items() const;
  std::vector<Value>& Items();
  const std::vector<Member>& Members() const;
  std::vector<Member>& Members();

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  /// The member `key`; fails when there is none.
  const Value& At(std::string_view key) const;
  /// Replaces the member `key`, or appends it.
  Value& Set(std::string_view key, Value value);
  void Remove(std::string_view key);

  /// Throws a `DataError` that names this value's file and line.
  [[noreturn]] void Fail(std::string_view problem) const;

  Origin origin;

 private:
  void Expect(bool holds, std::string_view what) const;

  Kind kind = Kind::Null;
  std::int64_t whole = 0;
  double real = 0;
  std::string text;
  std::vector<Value> items;
  std::vector<Member> members;
};

struct Value::Member {
  std::string key;
  Value value;
};

/// Lays `overrides` over `base`: maps merge member by member, anything else is replaced.
void Merge(Value& base, const Value& overrides);

}  // namespace engine
