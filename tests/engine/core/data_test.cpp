/*
 * Pins down how records are read from JSON and YAML and written as JSON, which paths the content
 * folder accepts and how broken UTF-8 is decoded. Record lists its fields in Describe, and reading
 * and writing both work from that list. The JSON tests pass through ReadJson, whose file name
 * reappears in the errors.
 */
#include "engine/core/text.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Mood { Calm, Wild };

struct Record {
  // The order of these calls is the order of the members in the written JSON.
  static void Describe(Fields<Record>& fields) {
    fields.Add("gold", &Record::gold).Add("name", &Record::name).Add("mood", &Record::mood);
    fields.Add("places", &Record::places).Add("next", &Record::next);
  }

  int gold = 1000;
  std::string name;
  Mood mood = Mood::Calm;
  std::vector<double> places;
  std::shared_ptr<Record> next;
};

Record ReadJson(std::string_view text) { return Read<Record>(ParseJson(text, "save.json")); }

TEST(Json, IsWrittenInAsciiInDeclarationOrderAndReadBack) {
  const Record record{-5, "背包 \"x\"\n😀", Mood::Wild, {2, 0.1 + 0.2, 237.87F, 1e-5, 1e15}};
  const std::string text = ToJson(record);
  EXPECT_EQ(text, R"({"gold":-5,"name":"\u80CC\u5305 \"x\"\n\uD83D\uDE00","mood":1,)"
                  R"("places":[2.0,0.3,237.869995117188,1E-05,1E+15],"next":null})");
  // The texts are compared, not the records, because numbers are written with 15 significant
  // digits: 0.1 + 0.2 becomes 0.3 and does not come back bit for bit.
  EXPECT_EQ(ToJson(ReadJson(text)), text);
}

TEST(Json, MissingMembersKeepTheirDefaults) {
  // A null counts as missing, and a number without an enumerator is kept as it is.
  const Record record = ReadJson(R"({"name":null,"places":null,"mood":77,"next":{"gold":1}})");
  EXPECT_EQ(record.gold, 1000);
  EXPECT_EQ(static_cast<int>(record.mood), 77);
  EXPECT_EQ(record.next->gold, 1);
}

TEST(Json, RefusesWhatIsNotTheRecord) {
  // 3000000000 is too large for an int and 1e999 for a double. The long run of brackets must end
  // in an error, not exhaust the stack.
  for (const std::string& text :
       {std::string(), std::string(R"({"gold":1)"), std::string(R"({"gold":1.5})"), std::string(R"({"gold":"1"})"),
        std::string(R"({"gold":3000000000})"), std::string(R"({"name":5})"), std::string(R"({"mood":"Wild"})"),
        std::string(R"({"silver":1})"), std::string(R"({"places":[1e999]})"), std::string("[]"),
        std::string(100000, '[')}) {
    EXPECT_THAT([&] { ReadJson(text); }, ThrowsMessage<DataError>(HasSubstr("save.json:1: "))) << text.substr(0, 30);
  }
}

TEST(Yaml, ReadsEnumsByNameAndNumbersAsText) {
  const auto record = Read<Record>(ParseYaml("name: 007\nmood: Wild\nnext:\ngold: 3", "a.yaml"));
  EXPECT_EQ(record.name, "007");
  EXPECT_EQ(record.mood, Mood::Wild);
  EXPECT_NE(record.next, nullptr) << "a name with nothing after it is an empty map";
}

TEST(Content, APathCannotLeaveTheFolder) {
  EXPECT_TRUE(content::FindFile("layers", ".yaml"));
  for (const char* path : {"../packages", "Data/../../packages", "/etc/hosts", "Data//configs"}) {
    for (const char* extension : {".txt", ".json", ""}) EXPECT_FALSE(content::FindFile(path, extension)) << path;
  }
  EXPECT_THAT(content::ListFiles("..", ".txt"), testing::IsEmpty());
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  // The first two bytes begin a three-byte character that never ends and give one replacement
  // together; the lone continuation byte gives another.
  EXPECT_EQ(DecodeUtf8("a\xE8\x83z\x80"), U"a\uFFFDz\uFFFD");
  EXPECT_EQ(FromUtf16(ToUtf16("é背😀")), "é背😀");
}

}  // namespace
}  // namespace engine
