/*
 * Checks how a component's settings become entries of name, type and text, and how such entries
 * are applied to the fields again. The test part registers one field of every kind; GetExData
 * fills dataList from them, and SetExData finds each entry's field by name and parses the text
 * according to the type. The tests cover the exact texts, the tolerance in reading them and the
 * entries that fail. The test world's log shows which entries were reported and which were skipped
 * silently.
 */
#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "core/settings/EasyPrefabExData.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// A settings-carrying part with one setting of every kind.
class Settings : public EasyPrefabExData {
public:
    enum class Mode { NEXT, JUMP };
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Mode mode = Mode::NEXT;
    std::vector<bool> flags;
    std::vector<int> counts;
    std::vector<float> speeds;
    std::vector<std::string> names;

    // Each name here has to match one in Describe, because SetExData looks the field up by the
    // entry's name and merely logs a name it cannot find.
    void GetExData() override {
        EasyPrefabExData::GetExData();
        RegisterValue(flag, "flag");
        RegisterValue(count, "count");
        RegisterValue(speed, "speed");
        RegisterValue(label, "label");
        RegisterValue(mode, "mode");
        RegisterListValue(flags, "flags");
        RegisterListValue(counts, "counts");
        RegisterListValue(speeds, "speeds");
        RegisterListValue(names, "names");
    }

    static void Describe(TypeBuilder<Settings>& t) {
        t.Base<EasyPrefabExData>();
        t.Field("flag", &Settings::flag);
        t.Field("count", &Settings::count);
        t.Field("speed", &Settings::speed);
        t.Field("label", &Settings::label);
        t.Field("mode", &Settings::mode);
        t.Field("flags", &Settings::flags);
        t.Field("counts", &Settings::counts);
        t.Field("speeds", &Settings::speeds);
        t.Field("names", &Settings::names);
    }
};

// A locale that writes "0,5": the settings' text must not follow it.
struct CommaDecimal : std::numpunct<char> {
    // Number formatting that follows the global locale asks this hook for the decimal point, so
    // 0.5 would come out as 0,5.
    char do_decimal_point() const override { return ','; }
};

class EasyPrefabExDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineTypes(TypeRegistry::Global());
        RegisterCoreTypes(TypeRegistry::Global());
        // The value names have to be registered for mode to be written as JUMP and for
        // GetEnumValue to turn that text back into a value.
        RegisterEnum<Settings::Mode>({{"NEXT", Settings::Mode::NEXT}, {"JUMP", Settings::Mode::JUMP}});
        TypeRegistry::Global().Register<Settings>("Settings");
    }
    Settings* Make(const char* name = "node") { return GameObject::Create(name)->AddComponent<Settings>(); }
    TestWorld tw;
};

TEST_F(EasyPrefabExDataTest, EveryKindIsWrittenAsTypeAndValueTextsAndReadBack) {
    // The new locale takes ownership of the facet, so there is no delete. The replaced global
    // locale is kept in order to be put back.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    Settings* source = Make();
    source->flag = true;
    source->count = -3;
    source->speed = 0.5f;
    source->label = "a, b";
    source->mode = Settings::Mode::JUMP;
    source->flags = {true, false};
    source->counts = {1, -2, 3};
    // 1234567 has seven digits and is written plainly. 12345678 has eight, so it is rounded to
    // seven and gets an exponent, 1.234568E+07, which reads back as 12345680.
    source->speeds = {0.25f, 1234567.0f, 12345678.0f};
    source->names = {"x", "y"};
    source->GetExData();
    // The locale is global to the process, so it is restored as soon as the texts are made;
    // otherwise it would carry over into later tests.
    std::locale::global(previous);

    std::vector<std::string> texts;
    for (auto& entry : source->dataList) texts.push_back(entry.ToString());
    // A list's type is its element type with List. in front, and its elements are joined by commas
    // without spaces. The label keeps its own comma and space, since a single string is neither
    // split nor escaped.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "(flag,System.Boolean, True)",
                         "(count,System.Int32, -3)",
                         "(speed,System.Single, 0.5)",
                         "(label,System.String, a, b)",
                         "(mode,Settings+Mode, JUMP)",
                         "(flags,List.System.Boolean, True,False)",
                         "(counts,List.System.Int32, 1,-2,3)",
                         "(speeds,List.System.Single, 0.25,1234567,1.234568E+07)",
                         "(names,List.System.String, x,y)",
                     }));

    Settings* copy = Make("copy");
    copy->SetExData(source->dataList);
    EXPECT_TRUE(copy->flag);
    EXPECT_EQ(copy->count, -3);
    EXPECT_EQ(copy->speed, 0.5f);
    EXPECT_EQ(copy->label, "a, b");
    EXPECT_EQ(copy->flags, (std::vector<bool>{true, false}));
    EXPECT_EQ(copy->counts, (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(copy->speeds, (std::vector<float>{0.25f, 1234567.0f, 12345680.0f}));
    // Enumerations and text lists are the subclass's to read back.
    EXPECT_EQ(copy->mode, Settings::Mode::NEXT);
    EXPECT_TRUE(copy->names.empty());
    EXPECT_EQ(EasyPrefabExData::GetEnumValue<Settings::Mode>("JUMP"), Settings::Mode::JUMP);
    // An unknown name gives an empty optional and logs the one error counted below. SetExData
    // therefore reported no error for the mode and names entries it left unapplied.
    EXPECT_EQ(EasyPrefabExData::GetEnumValue<Settings::Mode>("LEAP"), std::nullopt);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Parse Error:"));
    EXPECT_EQ(tw.log().Count(LogLevel::Error), 1u);
}

TEST_F(EasyPrefabExDataTest, ValuesAreReadLeniently) {
    Settings* s = Make();
    // Booleans and numbers are trimmed, booleans ignore case, a leading plus is accepted and 1.5e2
    // reads as 150. A string is taken exactly as written, spaces included.
    s->SetExData({{"flag", "System.Boolean", " tRUe "},
                  {"count", "System.Int32", " +42 "},
                  {"counts", "List.System.Int32", " 1 , 2 ,3 "},
                  {"label", "System.String", " kept as is "},
                  {"speeds", "List.System.Single", "1.5e2, -0.25"}});
    EXPECT_TRUE(s->flag);
    EXPECT_EQ(s->count, 42);
    EXPECT_EQ(s->label, " kept as is ");
    EXPECT_EQ(s->speeds, (std::vector<float>{150.0f, -0.25f}));
    EXPECT_EQ(s->counts, (std::vector<int>{1, 2, 3}));
    // An empty text means an empty list: it replaces the three earlier elements and is not treated
    // as a number that fails to parse.
    s->SetExData({{"counts", "List.System.Int32", ""}});
    EXPECT_TRUE(s->counts.empty());
    EXPECT_EQ(tw.log().Entries().size(), 0u);
}

TEST_F(EasyPrefabExDataTest, BadEntriesAreLoggedAndSkippedTheRestStillApplies) {
    struct Case {
        EasyPrefabsStringData entry;
        LogLevel level;
        const char* line;  // null: skipped silently
    };
    // 3000000000 is above the int maximum of 2147483647, and 1,5 fails because a comma is not a
    // decimal point. The entry for label fails although 5 would do as a string, because the stated
    // type must fit the field. System.Double is not handled and leaves no log line.
    const std::vector<Case> cases = {
        {{"nope", "System.Int32", "1"}, LogLevel::Info, "node didn't have a field :(nope)"},
        {{"count", "System.Int32", "abc"},
         LogLevel::Error,
         "node -> Field Name count Set Value Error  -> type System.Int32 ->value  abc"},
        {{"count", "System.Int32", "3000000000"}, LogLevel::Error, "Set Value Error  -> type System.Int32"},
        {{"speed", "System.Single", "1,5"}, LogLevel::Error, "Set Value Error  -> type System.Single ->value  1,5"},
        {{"counts", "List.System.Int32", "1,x"}, LogLevel::Error, "Set Value Error  -> type List.System.Int32"},
        {{"label", "System.Int32", "5"}, LogLevel::Error, "Field Name label Set Value Error"},
        {{"count", "System.Double", "5"}, LogLevel::Info, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.ToString());
        tw.log().Clear();
        // Make's default object name, node, is the one that begins the expected log lines.
        Settings* s = Make();
        // Both values differ from the defaults and from what the entries carry, so finding them
        // unchanged proves that nothing was written.
        s->count = 7;
        s->label = "kept";
        s->SetExData({c.entry, {"flag", "System.Boolean", "True"}});
        EXPECT_EQ(s->count, 7);
        EXPECT_EQ(s->label, "kept");
        EXPECT_TRUE(s->flag);  // the entry after the bad one
        if (c.line)
            EXPECT_TRUE(tw.log().Contains(c.level, c.line));
        else
            EXPECT_TRUE(tw.log().Entries().empty());
        Destroy(s->gameObject());
    }
}

}  // namespace
