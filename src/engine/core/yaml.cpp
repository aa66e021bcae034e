#include <sstream>

#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include "engine/core/content.h"
#include "engine/core/value_builder.h"

namespace engine {
namespace {

class YamlHandler final : public YAML::EventHandler {
 public:
  YamlHandler(std::string_view text, std::string_view file) : text(text), file(Origin::KeepFileName(file)) {}

  // The parser would quietly pass over all documents but the first.
  void OnDocumentStart(const YAML::Mark& mark) override {
    if (++documents > 1) At(mark, {}).Fail("a second document begins here; the file may hold only one");
  }
  void OnDocumentEnd() override {}

  // Only a written null is one: a name with nothing after it is an empty map, such as a component without fields.
  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
    const auto rest = text.substr(std::min(static_cast<std::size_t>(std::max(mark.pos, 0)), text.size()));
    if (rest.starts_with("Null")) return OnScalar(mark, "?", 0, "Null");
    builder.Add(At(mark, rest.starts_with('~') || rest.starts_with("null") ? Value() : Value::EmptyMap()));
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    At(mark, {}).Fail("aliases are not supported; use `extends` or parameters");
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t, const std::string& scalar) override {
    if (tag == "!" && !IsClosed(mark)) At(mark, {}).Fail("the quotation mark here is never closed");
    if (!builder.ExpectsKey()) {
      const bool unquoted = tag == "?";
      builder.Add(At(mark, unquoted ? Value::FromPlainText(scalar) : Value(scalar)));
    } else if (builder.HasKey(scalar)) {
      At(mark, {}).Fail("\"" + scalar + "\" is given twice");
    } else {
      builder.Key(scalar);
    }
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    builder.Open(At(mark, Value::EmptyList()));
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    builder.Open(At(mark, Value::EmptyMap()));
  }
  void OnSequenceEnd() override { builder.Close(); }
  void OnMapEnd() override { builder.Close(); }

  Value At(const YAML::Mark& mark, Value value) const {
    value.origin = {file, mark.line + 1};
    return value;
  }

  ValueBuilder builder;

 private:
  /// Whether the quoted text that begins at `mark` ends before the file does. The parser takes an open quotation
  /// mark to run to the end of the file, swallowing every line after it.
  bool IsClosed(const YAML::Mark& mark) const {
    const auto start = static_cast<std::size_t>(std::max(mark.pos, 0));
    if (start >= text.size() || (text[start] != '"' && text[start] != '\'')) return true;
    const char quote = text[start];
    for (std::size_t at = start + 1; at < text.size(); ++at) {
      if (quote == '"' && text[at] == '\\') {
        ++at;
      } else if (text[at] == quote) {
        // Within single quotes, two of them stand for one.
        if (quote == '\'' && at + 1 < text.size() && text[at + 1] == '\'') {
          ++at;
        } else {
          return true;
        }
      }
    }
    return false;
  }

  std::string_view text;
  std::string_view file;
  int documents = 0;
};

}  // namespace

Value ParseYaml(std::string_view text, std::string_view fileName) {
  std::istringstream stream{std::string(text)};
  YamlHandler handler(text, fileName);
  try {
    YAML::Parser parser(stream);
    parser.HandleNextDocument(handler);
    parser.HandleNextDocument(handler);
  } catch (const YAML::Exception& error) {
    handler.At(error.mark, {}).Fail(error.msg);
  }
  return handler.builder.Take();
}

}  // namespace engine
