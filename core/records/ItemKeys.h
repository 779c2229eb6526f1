/*
 * Holds 175 record keys as compile-time text in two forms: a named constant for each key, and a
 * table that pairs each constant with its schema. The table refers to the constants, so the text
 * of a key is spelled in one place only. Code that wants a single record can use its constant, and
 * code that visits them all can loop over the table. Nothing here loads or checks a record; that
 * is left to the caller. The two forms are kept in step by hand, so adding or removing a record
 * means changing the constant, its table row and the table's size together.
 */
#pragma once
// Every record key the shipped game data must hold, one constant per record named schema, "_"
// and key. The game fetches records by keys it builds at run time; this list documents them and
// lets a test hold the data resource to it.
#include <array>
#include <string_view>

// Static constexpr members are implicitly inline, so many source files can include this header
// without duplicate definitions. The struct has no instance data and its members are reached as
// ItemKeys::name, without an object. The views point at string literals, which live as long as the
// program, so a view can be kept without copying its text.
struct ItemKeys {
    // Level numbers start at 1 and have no leading zeros, so a key built as "level" plus the
    // number matches: 7 gives "level7", while "level07" would match nothing here. In the table,
    // level n sits at position n - 1, so "level7" is entry 6.
    static constexpr std::string_view LevelData_level1 = "level1";
    static constexpr std::string_view LevelData_level2 = "level2";
    static constexpr std::string_view LevelData_level3 = "level3";
    static constexpr std::string_view LevelData_level4 = "level4";
    static constexpr std::string_view LevelData_level5 = "level5";
    static constexpr std::string_view LevelData_level6 = "level6";
    static constexpr std::string_view LevelData_level7 = "level7";
    static constexpr std::string_view LevelData_level8 = "level8";
    static constexpr std::string_view LevelData_level9 = "level9";
    // The list follows the numbers, not the order of the text. Compared as strings, "level10"
    // comes before "level2", because '1' is less than '2' at the sixth character. A binary search
    // that compares keys with < would therefore miss entries; scan the table, or sort a copy
    // first.
    static constexpr std::string_view LevelData_level10 = "level10";
    static constexpr std::string_view LevelData_level11 = "level11";
    static constexpr std::string_view LevelData_level12 = "level12";
    static constexpr std::string_view LevelData_level13 = "level13";
    static constexpr std::string_view LevelData_level14 = "level14";
    static constexpr std::string_view LevelData_level15 = "level15";
    static constexpr std::string_view LevelData_level16 = "level16";
    static constexpr std::string_view LevelData_level17 = "level17";
    static constexpr std::string_view LevelData_level18 = "level18";
    static constexpr std::string_view LevelData_level19 = "level19";
    static constexpr std::string_view LevelData_level20 = "level20";
    static constexpr std::string_view LevelData_level21 = "level21";
    static constexpr std::string_view LevelData_level22 = "level22";
    static constexpr std::string_view LevelData_level23 = "level23";
    static constexpr std::string_view LevelData_level24 = "level24";
    static constexpr std::string_view LevelData_level25 = "level25";
    static constexpr std::string_view LevelData_level26 = "level26";
    static constexpr std::string_view LevelData_level27 = "level27";
    static constexpr std::string_view LevelData_level28 = "level28";
    static constexpr std::string_view LevelData_level29 = "level29";
    static constexpr std::string_view LevelData_level30 = "level30";
    static constexpr std::string_view LevelData_level31 = "level31";
    static constexpr std::string_view LevelData_level32 = "level32";
    static constexpr std::string_view LevelData_level33 = "level33";
    static constexpr std::string_view LevelData_level34 = "level34";
    static constexpr std::string_view LevelData_level35 = "level35";
    static constexpr std::string_view LevelData_level36 = "level36";
    static constexpr std::string_view LevelData_level37 = "level37";
    static constexpr std::string_view LevelData_level38 = "level38";
    static constexpr std::string_view LevelData_level39 = "level39";
    // The last level is table entry 39, directly before the cars. A further level inserted after
    // it moves every later entry up by one, so "car1" would go from position 40 to 41. Code should
    // find entries by schema and key and not by a remembered position.
    static constexpr std::string_view LevelData_level40 = "level40";
    // A car's key is also the start of the keys of its items: "car3" plus "_Paint2" gives
    // "car3_Paint2". Changing a car key therefore means changing its fifteen item keys as well, or
    // the two no longer join up. Car n is table entry 39 + n, from 40 for "car1" to 47 for "car8".
    static constexpr std::string_view Car_car1 = "car1";
    static constexpr std::string_view Car_car2 = "car2";
    static constexpr std::string_view Car_car3 = "car3";
    static constexpr std::string_view Car_car4 = "car4";
    static constexpr std::string_view Car_car5 = "car5";
    static constexpr std::string_view Car_car6 = "car6";
    static constexpr std::string_view Car_car7 = "car7";
    static constexpr std::string_view Car_car8 = "car8";
    // An item key is the car key, an underscore, the kind and a number from 1 to 5. Three kinds of
    // five make 15 items a car, and eight cars make 120 items, the largest group in the list. The
    // numbers restart at 1 for each kind and each car, so "Paint1" alone does not name an item;
    // the car part is needed to tell the eight of them apart.
    static constexpr std::string_view Item_car1_Paint1 = "car1_Paint1";
    static constexpr std::string_view Item_car1_Paint2 = "car1_Paint2";
    static constexpr std::string_view Item_car1_Paint3 = "car1_Paint3";
    static constexpr std::string_view Item_car1_Paint4 = "car1_Paint4";
    static constexpr std::string_view Item_car1_Paint5 = "car1_Paint5";
    // Keys match character by character, so the spelling in the quotes is part of the key, and
    // code that builds one at run time has to use exactly the same letters. Changing it in this
    // list alone would ask the game data for a different record. The constant's name can be
    // changed freely as long as its table row follows, since the compiler reports a row that names
    // a missing constant.
    static constexpr std::string_view Item_car1_Borad1 = "car1_Borad1";
    static constexpr std::string_view Item_car1_Borad2 = "car1_Borad2";
    static constexpr std::string_view Item_car1_Borad3 = "car1_Borad3";
    static constexpr std::string_view Item_car1_Borad4 = "car1_Borad4";
    static constexpr std::string_view Item_car1_Borad5 = "car1_Borad5";
    static constexpr std::string_view Item_car1_Wheel1 = "car1_Wheel1";
    static constexpr std::string_view Item_car1_Wheel2 = "car1_Wheel2";
    static constexpr std::string_view Item_car1_Wheel3 = "car1_Wheel3";
    static constexpr std::string_view Item_car1_Wheel4 = "car1_Wheel4";
    static constexpr std::string_view Item_car1_Wheel5 = "car1_Wheel5";
    // The key of an item also begins the name of its stored settings: RecordFieldBase joins key,
    // underscore and field name, so the price of this item is stored as "car2_Paint1_money".
    // Renaming the record makes its fields look under a new name, and what was stored under the
    // old one, such as an unlocked flag, is no longer read.
    static constexpr std::string_view Item_car2_Paint1 = "car2_Paint1";
    static constexpr std::string_view Item_car2_Paint2 = "car2_Paint2";
    static constexpr std::string_view Item_car2_Paint3 = "car2_Paint3";
    static constexpr std::string_view Item_car2_Paint4 = "car2_Paint4";
    static constexpr std::string_view Item_car2_Paint5 = "car2_Paint5";
    static constexpr std::string_view Item_car2_Borad1 = "car2_Borad1";
    static constexpr std::string_view Item_car2_Borad2 = "car2_Borad2";
    static constexpr std::string_view Item_car2_Borad3 = "car2_Borad3";
    static constexpr std::string_view Item_car2_Borad4 = "car2_Borad4";
    static constexpr std::string_view Item_car2_Borad5 = "car2_Borad5";
    static constexpr std::string_view Item_car2_Wheel1 = "car2_Wheel1";
    static constexpr std::string_view Item_car2_Wheel2 = "car2_Wheel2";
    static constexpr std::string_view Item_car2_Wheel3 = "car2_Wheel3";
    static constexpr std::string_view Item_car2_Wheel4 = "car2_Wheel4";
    static constexpr std::string_view Item_car2_Wheel5 = "car2_Wheel5";
    // The regular layout gives the table position of any item: 48 + 15 * (car - 1) + 5 * kind +
    // (number - 1), with kind 0 for Paint, 1 for Borad and 2 for Wheel. For "car3_Wheel2" that is
    // 48 + 30 + 10 + 1 = 89. The sum holds only while each car has the same fifteen items in the
    // same order; a sixth paint for one car would shift everything behind it.
    static constexpr std::string_view Item_car3_Paint1 = "car3_Paint1";
    static constexpr std::string_view Item_car3_Paint2 = "car3_Paint2";
    static constexpr std::string_view Item_car3_Paint3 = "car3_Paint3";
    static constexpr std::string_view Item_car3_Paint4 = "car3_Paint4";
    static constexpr std::string_view Item_car3_Paint5 = "car3_Paint5";
    static constexpr std::string_view Item_car3_Borad1 = "car3_Borad1";
    static constexpr std::string_view Item_car3_Borad2 = "car3_Borad2";
    static constexpr std::string_view Item_car3_Borad3 = "car3_Borad3";
    static constexpr std::string_view Item_car3_Borad4 = "car3_Borad4";
    static constexpr std::string_view Item_car3_Borad5 = "car3_Borad5";
    static constexpr std::string_view Item_car3_Wheel1 = "car3_Wheel1";
    static constexpr std::string_view Item_car3_Wheel2 = "car3_Wheel2";
    static constexpr std::string_view Item_car3_Wheel3 = "car3_Wheel3";
    static constexpr std::string_view Item_car3_Wheel4 = "car3_Wheel4";
    static constexpr std::string_view Item_car3_Wheel5 = "car3_Wheel5";
    static constexpr std::string_view Item_car4_Paint1 = "car4_Paint1";
    static constexpr std::string_view Item_car4_Paint2 = "car4_Paint2";
    static constexpr std::string_view Item_car4_Paint3 = "car4_Paint3";
    static constexpr std::string_view Item_car4_Paint4 = "car4_Paint4";
    static constexpr std::string_view Item_car4_Paint5 = "car4_Paint5";
    static constexpr std::string_view Item_car4_Borad1 = "car4_Borad1";
    static constexpr std::string_view Item_car4_Borad2 = "car4_Borad2";
    static constexpr std::string_view Item_car4_Borad3 = "car4_Borad3";
    static constexpr std::string_view Item_car4_Borad4 = "car4_Borad4";
    static constexpr std::string_view Item_car4_Borad5 = "car4_Borad5";
    static constexpr std::string_view Item_car4_Wheel1 = "car4_Wheel1";
    static constexpr std::string_view Item_car4_Wheel2 = "car4_Wheel2";
    static constexpr std::string_view Item_car4_Wheel3 = "car4_Wheel3";
    static constexpr std::string_view Item_car4_Wheel4 = "car4_Wheel4";
    static constexpr std::string_view Item_car4_Wheel5 = "car4_Wheel5";
    static constexpr std::string_view Item_car5_Paint1 = "car5_Paint1";
    static constexpr std::string_view Item_car5_Paint2 = "car5_Paint2";
    static constexpr std::string_view Item_car5_Paint3 = "car5_Paint3";
    static constexpr std::string_view Item_car5_Paint4 = "car5_Paint4";
    static constexpr std::string_view Item_car5_Paint5 = "car5_Paint5";
    static constexpr std::string_view Item_car5_Borad1 = "car5_Borad1";
    static constexpr std::string_view Item_car5_Borad2 = "car5_Borad2";
    static constexpr std::string_view Item_car5_Borad3 = "car5_Borad3";
    static constexpr std::string_view Item_car5_Borad4 = "car5_Borad4";
    static constexpr std::string_view Item_car5_Borad5 = "car5_Borad5";
    static constexpr std::string_view Item_car5_Wheel1 = "car5_Wheel1";
    static constexpr std::string_view Item_car5_Wheel2 = "car5_Wheel2";
    static constexpr std::string_view Item_car5_Wheel3 = "car5_Wheel3";
    static constexpr std::string_view Item_car5_Wheel4 = "car5_Wheel4";
    static constexpr std::string_view Item_car5_Wheel5 = "car5_Wheel5";
    static constexpr std::string_view Item_car6_Paint1 = "car6_Paint1";
    static constexpr std::string_view Item_car6_Paint2 = "car6_Paint2";
    static constexpr std::string_view Item_car6_Paint3 = "car6_Paint3";
    static constexpr std::string_view Item_car6_Paint4 = "car6_Paint4";
    static constexpr std::string_view Item_car6_Paint5 = "car6_Paint5";
    static constexpr std::string_view Item_car6_Borad1 = "car6_Borad1";
    static constexpr std::string_view Item_car6_Borad2 = "car6_Borad2";
    static constexpr std::string_view Item_car6_Borad3 = "car6_Borad3";
    static constexpr std::string_view Item_car6_Borad4 = "car6_Borad4";
    static constexpr std::string_view Item_car6_Borad5 = "car6_Borad5";
    static constexpr std::string_view Item_car6_Wheel1 = "car6_Wheel1";
    static constexpr std::string_view Item_car6_Wheel2 = "car6_Wheel2";
    static constexpr std::string_view Item_car6_Wheel3 = "car6_Wheel3";
    static constexpr std::string_view Item_car6_Wheel4 = "car6_Wheel4";
    static constexpr std::string_view Item_car6_Wheel5 = "car6_Wheel5";
    static constexpr std::string_view Item_car7_Paint1 = "car7_Paint1";
    static constexpr std::string_view Item_car7_Paint2 = "car7_Paint2";
    static constexpr std::string_view Item_car7_Paint3 = "car7_Paint3";
    static constexpr std::string_view Item_car7_Paint4 = "car7_Paint4";
    static constexpr std::string_view Item_car7_Paint5 = "car7_Paint5";
    static constexpr std::string_view Item_car7_Borad1 = "car7_Borad1";
    static constexpr std::string_view Item_car7_Borad2 = "car7_Borad2";
    static constexpr std::string_view Item_car7_Borad3 = "car7_Borad3";
    static constexpr std::string_view Item_car7_Borad4 = "car7_Borad4";
    static constexpr std::string_view Item_car7_Borad5 = "car7_Borad5";
    static constexpr std::string_view Item_car7_Wheel1 = "car7_Wheel1";
    static constexpr std::string_view Item_car7_Wheel2 = "car7_Wheel2";
    static constexpr std::string_view Item_car7_Wheel3 = "car7_Wheel3";
    static constexpr std::string_view Item_car7_Wheel4 = "car7_Wheel4";
    static constexpr std::string_view Item_car7_Wheel5 = "car7_Wheel5";
    // A ninth car would need one Car key and fifteen Item keys, sixteen constants and sixteen
    // rows, which takes the table from 175 to 191 entries. The Car row belongs after "car8" and
    // the items after the last wheel, to keep both groups together and the rows in the order of
    // the constants.
    static constexpr std::string_view Item_car8_Paint1 = "car8_Paint1";
    static constexpr std::string_view Item_car8_Paint2 = "car8_Paint2";
    static constexpr std::string_view Item_car8_Paint3 = "car8_Paint3";
    static constexpr std::string_view Item_car8_Paint4 = "car8_Paint4";
    static constexpr std::string_view Item_car8_Paint5 = "car8_Paint5";
    static constexpr std::string_view Item_car8_Borad1 = "car8_Borad1";
    static constexpr std::string_view Item_car8_Borad2 = "car8_Borad2";
    static constexpr std::string_view Item_car8_Borad3 = "car8_Borad3";
    static constexpr std::string_view Item_car8_Borad4 = "car8_Borad4";
    static constexpr std::string_view Item_car8_Borad5 = "car8_Borad5";
    static constexpr std::string_view Item_car8_Wheel1 = "car8_Wheel1";
    static constexpr std::string_view Item_car8_Wheel2 = "car8_Wheel2";
    static constexpr std::string_view Item_car8_Wheel3 = "car8_Wheel3";
    static constexpr std::string_view Item_car8_Wheel4 = "car8_Wheel4";
    static constexpr std::string_view Item_car8_Wheel5 = "car8_Wheel5";
    // Schema and key are the same word here, which shows how a constant's name splits: the schema
    // ends at the first underscore and the rest is the key. The first underscore is the one to
    // use, since no schema has one but item keys do: Item_car1_Paint1 is schema "Item" with key
    // "car1_Paint1", while a split at the last underscore would give "Item_car1" and "Paint1".
    static constexpr std::string_view UserData_UserData = "UserData";
    // Keys have to differ between schemas too, not just within one, because stored names leave the
    // schema out. LevelData and Item both have a money field, so a level and an item with the same
    // key would read and overwrite one stored value. The 175 keys here are all different, and a
    // new one should stay so.
    static constexpr std::string_view SceneData_scene1 = "scene1";
    static constexpr std::string_view SceneData_scene2 = "scene2";
    // Capitals count in these keys: "Coin" and "coin" are different text. This group starts with a
    // capital, unlike the level, car and scene keys, so a shared helper that lowers or raises the
    // first letter would break one side or the other.
    static constexpr std::string_view UnlockType_Coin = "Coin";
    static constexpr std::string_view UnlockType_WatchAd = "WatchAd";
    // A key of its own, not a combination worked out from the two before it. Because it begins
    // with "Coin" and ends with "WatchAd", a test by prefix or by search inside the text would
    // confuse it with them; compare the whole key.
    static constexpr std::string_view UnlockType_CoinAndWatchAd = "CoinAndWatchAd";
    static constexpr std::string_view UnlockType_Gift = "Gift";

    // Schema and key of every constant above, in the same order.
    struct Entry {
        // Written out as a literal in each row, so the compiler does not tie it to the constant
        // beside it: a row of "Car" with Item_car1_Paint1 would still build. For levels and items
        // the text has to equal what SchemaName() returns, "LevelData" and "Item".
        std::string_view schema;
        // Identifies a record only together with the schema. Copying an entry copies two views, a
        // pointer and a length each, and not the characters.
        std::string_view key;
    };
    // The size is the sum of the groups: 40 levels + 8 cars + 120 items + 1 user record + 2 scenes
    // + 4 unlock types = 175. One row too many fails to build, but one too few builds and leaves a
    // last entry with empty schema and key, so raise the number only together with a row. The
    // table has to stay below the constants and Entry, because an in-class initializer of a static
    // member sees only names declared before it. The outer braces belong to std::array and the
    // inner ones to the array it wraps; without the second pair the rows do not parse as entries.
    static constexpr std::array<Entry, 175> all = {{
        {"LevelData", LevelData_level1},
        {"LevelData", LevelData_level2},
        {"LevelData", LevelData_level3},
        {"LevelData", LevelData_level4},
        {"LevelData", LevelData_level5},
        {"LevelData", LevelData_level6},
        {"LevelData", LevelData_level7},
        {"LevelData", LevelData_level8},
        {"LevelData", LevelData_level9},
        {"LevelData", LevelData_level10},
        {"LevelData", LevelData_level11},
        {"LevelData", LevelData_level12},
        {"LevelData", LevelData_level13},
        {"LevelData", LevelData_level14},
        {"LevelData", LevelData_level15},
        {"LevelData", LevelData_level16},
        {"LevelData", LevelData_level17},
        {"LevelData", LevelData_level18},
        {"LevelData", LevelData_level19},
        {"LevelData", LevelData_level20},
        {"LevelData", LevelData_level21},
        {"LevelData", LevelData_level22},
        {"LevelData", LevelData_level23},
        {"LevelData", LevelData_level24},
        {"LevelData", LevelData_level25},
        {"LevelData", LevelData_level26},
        {"LevelData", LevelData_level27},
        {"LevelData", LevelData_level28},
        {"LevelData", LevelData_level29},
        {"LevelData", LevelData_level30},
        {"LevelData", LevelData_level31},
        {"LevelData", LevelData_level32},
        {"LevelData", LevelData_level33},
        {"LevelData", LevelData_level34},
        {"LevelData", LevelData_level35},
        {"LevelData", LevelData_level36},
        {"LevelData", LevelData_level37},
        {"LevelData", LevelData_level38},
        {"LevelData", LevelData_level39},
        {"LevelData", LevelData_level40},
        {"Car", Car_car1},
        {"Car", Car_car2},
        {"Car", Car_car3},
        {"Car", Car_car4},
        {"Car", Car_car5},
        {"Car", Car_car6},
        {"Car", Car_car7},
        {"Car", Car_car8},
        {"Item", Item_car1_Paint1},
        {"Item", Item_car1_Paint2},
        {"Item", Item_car1_Paint3},
        {"Item", Item_car1_Paint4},
        {"Item", Item_car1_Paint5},
        {"Item", Item_car1_Borad1},
        {"Item", Item_car1_Borad2},
        {"Item", Item_car1_Borad3},
        {"Item", Item_car1_Borad4},
        {"Item", Item_car1_Borad5},
        {"Item", Item_car1_Wheel1},
        {"Item", Item_car1_Wheel2},
        {"Item", Item_car1_Wheel3},
        {"Item", Item_car1_Wheel4},
        {"Item", Item_car1_Wheel5},
        {"Item", Item_car2_Paint1},
        {"Item", Item_car2_Paint2},
        {"Item", Item_car2_Paint3},
        {"Item", Item_car2_Paint4},
        {"Item", Item_car2_Paint5},
        {"Item", Item_car2_Borad1},
        {"Item", Item_car2_Borad2},
        {"Item", Item_car2_Borad3},
        {"Item", Item_car2_Borad4},
        {"Item", Item_car2_Borad5},
        {"Item", Item_car2_Wheel1},
        {"Item", Item_car2_Wheel2},
        {"Item", Item_car2_Wheel3},
        {"Item", Item_car2_Wheel4},
        {"Item", Item_car2_Wheel5},
        {"Item", Item_car3_Paint1},
        {"Item", Item_car3_Paint2},
        {"Item", Item_car3_Paint3},
        {"Item", Item_car3_Paint4},
        {"Item", Item_car3_Paint5},
        {"Item", Item_car3_Borad1},
        {"Item", Item_car3_Borad2},
        {"Item", Item_car3_Borad3},
        {"Item", Item_car3_Borad4},
        {"Item", Item_car3_Borad5},
        {"Item", Item_car3_Wheel1},
        {"Item", Item_car3_Wheel2},
        {"Item", Item_car3_Wheel3},
        {"Item", Item_car3_Wheel4},
        {"Item", Item_car3_Wheel5},
        {"Item", Item_car4_Paint1},
        {"Item", Item_car4_Paint2},
        {"Item", Item_car4_Paint3},
        {"Item", Item_car4_Paint4},
        {"Item", Item_car4_Paint5},
        {"Item", Item_car4_Borad1},
        {"Item", Item_car4_Borad2},
        {"Item", Item_car4_Borad3},
        {"Item", Item_car4_Borad4},
        {"Item", Item_car4_Borad5},
        {"Item", Item_car4_Wheel1},
        {"Item", Item_car4_Wheel2},
        {"Item", Item_car4_Wheel3},
        {"Item", Item_car4_Wheel4},
        {"Item", Item_car4_Wheel5},
        {"Item", Item_car5_Paint1},
        {"Item", Item_car5_Paint2},
        {"Item", Item_car5_Paint3},
        {"Item", Item_car5_Paint4},
        {"Item", Item_car5_Paint5},
        {"Item", Item_car5_Borad1},
        {"Item", Item_car5_Borad2},
        {"Item", Item_car5_Borad3},
        {"Item", Item_car5_Borad4},
        {"Item", Item_car5_Borad5},
        {"Item", Item_car5_Wheel1},
        {"Item", Item_car5_Wheel2},
        {"Item", Item_car5_Wheel3},
        {"Item", Item_car5_Wheel4},
        {"Item", Item_car5_Wheel5},
        {"Item", Item_car6_Paint1},
        {"Item", Item_car6_Paint2},
        {"Item", Item_car6_Paint3},
        {"Item", Item_car6_Paint4},
        {"Item", Item_car6_Paint5},
        {"Item", Item_car6_Borad1},
        {"Item", Item_car6_Borad2},
        {"Item", Item_car6_Borad3},
        {"Item", Item_car6_Borad4},
        {"Item", Item_car6_Borad5},
        {"Item", Item_car6_Wheel1},
        {"Item", Item_car6_Wheel2},
        {"Item", Item_car6_Wheel3},
        {"Item", Item_car6_Wheel4},
        {"Item", Item_car6_Wheel5},
        {"Item", Item_car7_Paint1},
        {"Item", Item_car7_Paint2},
        {"Item", Item_car7_Paint3},
        {"Item", Item_car7_Paint4},
        {"Item", Item_car7_Paint5},
        {"Item", Item_car7_Borad1},
        {"Item", Item_car7_Borad2},
        {"Item", Item_car7_Borad3},
        {"Item", Item_car7_Borad4},
        {"Item", Item_car7_Borad5},
        {"Item", Item_car7_Wheel1},
        {"Item", Item_car7_Wheel2},
        {"Item", Item_car7_Wheel3},
        {"Item", Item_car7_Wheel4},
        {"Item", Item_car7_Wheel5},
        {"Item", Item_car8_Paint1},
        {"Item", Item_car8_Paint2},
        {"Item", Item_car8_Paint3},
        {"Item", Item_car8_Paint4},
        {"Item", Item_car8_Paint5},
        {"Item", Item_car8_Borad1},
        {"Item", Item_car8_Borad2},
        {"Item", Item_car8_Borad3},
        {"Item", Item_car8_Borad4},
        {"Item", Item_car8_Borad5},
        {"Item", Item_car8_Wheel1},
        {"Item", Item_car8_Wheel2},
        {"Item", Item_car8_Wheel3},
        {"Item", Item_car8_Wheel4},
        {"Item", Item_car8_Wheel5},
        {"UserData", UserData_UserData},
        {"SceneData", SceneData_scene1},
        {"SceneData", SceneData_scene2},
        {"UnlockType", UnlockType_Coin},
        {"UnlockType", UnlockType_WatchAd},
        {"UnlockType", UnlockType_CoinAndWatchAd},
        {"UnlockType", UnlockType_Gift},
    }};
};
