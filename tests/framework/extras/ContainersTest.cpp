/*
 * Checks five independent helpers: a dictionary by tag, a two-key map, an array indexed by an
 * enumeration, a resizable grid and a resource loader by type. Each test builds its own container
 * and shares nothing with the others; the small types in between give the templates something to
 * hold. The loader test alone reaches outside memory: it points the process-wide resource root at
 * a folder of test data and puts the old root back at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/extras/MultiKeyDictionary.h"
#include "framework/extras/ResourceFindPath.h"
#include "framework/extras/TableMatrixData.h"
#include "framework/extras/TagDictionary.h"
#include "framework/extras/WrapperObject.h"
#include "platform/core/DataAsset.h"
#include "platform/core/ResourcePath.h"
#include "platform/core/World.h"
#include "platform/runtime/Log.h"
#include "BrindleSourceDir.h"

namespace {

using namespace Brindle::Extras;

enum class Tag { A, B, C };

struct Item : ITagDic<Tag> {
    std::vector<Tag> tags;
    explicit Item(std::vector<Tag> t) : tags(std::move(t)) {}
    std::vector<Tag> GetTagKey_Func() const override { return tags; }
};
using ItemPtr = std::shared_ptr<Item>;

TEST(TagDictionary, AValueIsListedUnderEachOfItsTags) {
    // The keys are settled here. Tag C is left out on purpose, so that looking it up fails and
    // adding under it throws.
    TagDictionary<Tag, ItemPtr> d({Tag::A, Tag::B});
    EXPECT_TRUE(d.IsEmpty_Func());
    auto both = std::make_shared<Item>(std::vector<Tag>{Tag::A, Tag::B});
    auto onlyA = std::make_shared<Item>(std::vector<Tag>{Tag::A});
    d.Add_Func(both);
    d.Add_Func(onlyA);
    d.Add_Func(onlyA);  // again: listed twice
    std::vector<ItemPtr>* list = nullptr;
    ASSERT_TRUE(d.TryGetListValue_Func(Tag::A, list));
    EXPECT_EQ(*list, (std::vector<ItemPtr>{both, onlyA, onlyA}));
    ASSERT_TRUE(d.TryGetListValue_Func(Tag::B, list));
    EXPECT_EQ(*list, (std::vector<ItemPtr>{both}));
    EXPECT_FALSE(d.TryGetListValue_Func(Tag::C, list));

    d.Remove_Func(onlyA);  // the first occurrence only
    // Tag A goes from {both, onlyA, onlyA} to {both, onlyA} and then to {onlyA}, while B's list
    // becomes empty in the same call.
    d.Remove_Func(both);
    ASSERT_TRUE(d.TryGetListValue_Func(Tag::A, list));
    EXPECT_EQ(*list, (std::vector<ItemPtr>{onlyA}));
    d.Remove_Func(onlyA);
    // Empty means that no value is listed; A and B are still keys.
    EXPECT_TRUE(d.IsEmpty_Func());

    // A tag that is no key changes nothing and says which.
    auto stray = std::make_shared<Item>(std::vector<Tag>{Tag::A, Tag::C});
    // A is a valid key and comes before C, so the tags must be checked before anything is stored.
    // Otherwise the value would stay listed under A after the exception.
    EXPECT_THROW(d.Add_Func(stray), std::out_of_range);
    EXPECT_TRUE(d.IsEmpty_Func());
    // A repeated key is refused with a different exception from the one for an unknown key.
    EXPECT_THROW(d.GenerateKey_Func({Tag::A, Tag::A}), std::invalid_argument);
    const TagDictionary<Tag, ItemPtr> noKeys(std::vector<Tag>{});
    EXPECT_TRUE(noKeys.IsEmpty_Func());
}

TEST(MultiKeyDictionary, AskingCreatesNothingReadingCreatesTheInnerMap) {
    MultiKeyDictionary<std::string, int, double> m;
    EXPECT_FALSE(m.ContainsKey("a", 1));
    EXPECT_TRUE(m.empty());
    m["a"][1] = 2.5;
    EXPECT_TRUE(m.ContainsKey("a", 1));
    EXPECT_FALSE(m.ContainsKey("a", 2));
    // The read itself creates the inner map for "b", which is why the size is 2 afterwards.
    EXPECT_TRUE(m["b"].empty());
    EXPECT_EQ(m.size(), 2u);
}

// The gap between the values matters: the array needs a slot for every number up to 5, not one per
// enumerator.
enum class Level { Low = 0, High = 5 };

TEST(WrapperObject, IndexesByTheEnumerationsValueAndRefusesKeysPastTheEnd) {
    WrapperObject<Level, int> w(6);
    w[Level::High] = 9;
    w[Level::Low] = 1;
    EXPECT_EQ(w.data, (std::vector<int>{1, 0, 0, 0, 0, 9}));
    // Five slots cover the indices 0 to 4, so High, with value 5, is just past the end while Low
    // still works.
    WrapperObject<Level, int> shortOne(5);
    EXPECT_THROW(shortOne[Level::High], std::out_of_range);
    EXPECT_EQ(shortOne[Level::Low], 0);
}

struct Cell {
    int value = 0;
};
// Numbers its cells 100, 101 and so on as they are made, so a value shows when its cell was
// created and generated shows how many there have been.
class Board : public TableMatrixData<std::string, Cell> {
public:
    int generated = 0;
    bool IsVaildDataKey_Func(const std::string& key) override { return !key.empty(); }

protected:
    Cell OnGenerateData_Func() override { return Cell{100 + generated++}; }
};

TEST(TableMatrixData, RowsCountFromTheBottomAndAResizeKeepsWhatFits) {
    Board b;
    EXPECT_EQ(b.GetLengthX_Func(), 0);
    b.maxX = 2;
    b.maxY = 3;
    // Setting maxX and maxY changes no cells by itself; the grid follows on this call.
    b.Resize();
    EXPECT_EQ(b.GetLengthX_Func(), 2);
    EXPECT_EQ(b.GetLengthY_Func(), 3);
    EXPECT_EQ(b.generated, 6);
    EXPECT_EQ(&b.GetDate_Func(0, 0), &b.dataArrArr[0][2]);  // row index maxY - 1 - y
    // The first index is the column: x = 1, y = 2 with maxY 3 is stored at dataArrArr[1][0].
    b.GetDate_Func(1, 2).value = 7;                         // row index 0
    b.maxX = 3;
    b.maxY = 2;
    b.Resize();
    // Cells are kept by stored index, not by y. This one was y = 2 of three rows and is y = 1 of
    // two, and the row at index 2, formerly y = 0, is dropped.
    EXPECT_EQ(b.dataArrArr[1][0].value, 7);    // kept
    // Only the new column's two cells are generated, 106 and 107, which makes eight in all.
    EXPECT_EQ(b.dataArrArr[2][1].value, 107);  // new column made
    EXPECT_EQ(b.generated, 8);
    EXPECT_THROW(b.GetDate_Func(3, 0), std::out_of_range);
    EXPECT_THROW(b.GetDate_Func(0, 2), std::out_of_range);
}

class Note : public engine::DataAsset {
    BRINDLE_DATA_ASSET(Note, engine::DataAsset)
public:
    std::string text;
    template <class V>
    void Reflect(V& v) {
        v.Field("text", text);
    }
};
BRINDLE_REGISTER(Note)

class CoinMark : public engine::Component {
    BRINDLE_COMPONENT(CoinMark, engine::Component)
};
BRINDLE_REGISTER(CoinMark)

enum class Kind { Notes, FirstNote, Coin, Missing };

struct Paths : ResourceFindPath<Kind> {};

TEST(ResourceFindPath, PathsByTypeLoadAssetsAndCopiesAndNameWhatFails) {
    // The root is shared by the whole process, so the old one is kept for the code that runs after
    // this test.
    std::filesystem::path old = engine::ResourcePath::Root();
    engine::ResourcePath::SetRoot(std::filesystem::path(BRINDLE_SOURCE_DIR) / "tests/framework/extras/fixtures");
    {
        // The inner block ends the world and the paths before the root is switched back.
        engine::World world;
        Paths paths;
        paths.Init_Func();
        paths.SetPath_Func(Kind::Notes, "notes");
        paths.SetPath_Func(Kind::FirstNote, "notes/a");
        paths.SetPath_Func(Kind::FirstNote, "notes/b");  // the first path stays
        paths.SetPath_Func(Kind::Coin, "templates/Coin");
        paths.SetPath_Func(Kind::Missing, "notes/none");

        Note* first = paths.GetResource_Func<Note>(Kind::FirstNote, true);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->text, "first");
        std::vector<Note*> all = paths.GetResourceAll_Func<Note>(Kind::Notes, true);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[1]->text, "second");
        CoinMark* coin = paths.GetComponentByInstantiateObj_Func<CoinMark>(Kind::Coin);
        ASSERT_NE(coin, nullptr);
        EXPECT_FALSE(coin->gameObject()->IsPrototype());

        engine::LogCapture log;
        engine::Log::SetQuiet(true);
        // The last argument decides whether a failure is reported. Of the three failing loads
        // here, two pass true and one passes false, hence a count of 2 below.
        EXPECT_EQ(paths.GetResource_Func<Note>(Kind::Missing, true), nullptr);
        EXPECT_TRUE(paths.GetResourceAll_Func<Note>("nowhere", true).empty());
        EXPECT_EQ(paths.GetResource_Func<Note>(Kind::Missing, false), nullptr);
        engine::Log::SetQuiet(false);
        EXPECT_EQ(log.Count("Bug : 데이터 로드 실패"), 2) << log.Text();
        EXPECT_TRUE(log.Contains("Path : notes/none")) << log.Text();
        EXPECT_TRUE(log.Contains("Path : nowhere")) << log.Text();
    }
    engine::ResourcePath::SetRoot(old);
}

}  // namespace
