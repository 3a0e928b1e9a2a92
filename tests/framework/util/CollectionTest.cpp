/*
 * Pins down the container helpers of Brindle_Library and the two queue classes, with small literal
 * inputs whose results can be checked by hand. Much of it concerns the edges: bad positions, empty
 * containers, missing keys and duplicates, which are answered with default values or unchanged
 * data. The random tests seed the shared generator first so that a run can be repeated. Tests that
 * expect log lines silence the log, read it through a LogCapture and switch the output back on at
 * the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/util/Brindle_Library.h"
#include "framework/util/CirculateQueue.h"
#include "framework/util/Queue_C.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

using Brindle::Brindle_Library;
using V = std::vector<std::string>;

namespace {

TEST(Arrays, NewArraysFromAddRemoveAndInsert) {
    const V abc{"a", "b", "c"};
    EXPECT_EQ(Brindle_Library::GetAdd_Func(abc, std::string("d")), (V{"a", "b", "c", "d"}));
    EXPECT_EQ(Brindle_Library::GetAdd_Func(V{}, std::string("d")), (V{"d"}));
    EXPECT_EQ(Brindle_Library::GetRemove_Func(abc, std::string("b")), (V{"a", "c"}));
    // In an array of strings a plain 0 is taken as a position, so "a" is dropped.
    EXPECT_EQ(Brindle_Library::GetRemove_Func(abc, 0), (V{"b", "c"}));
    // An int array: GetRemove_Func is by item, GetRemoveAt_Func by position.
    const std::vector<int> ints{7, 0, 9};
    EXPECT_EQ(Brindle_Library::GetRemove_Func(ints, 0), (std::vector<int>{7, 9}));
    EXPECT_EQ(Brindle_Library::GetRemoveAt_Func(ints, 0), (std::vector<int>{0, 9}));
    // A position past the end gives back the same contents.
    EXPECT_EQ(Brindle_Library::GetRemoveAt_Func(ints, 5), ints);
    EXPECT_EQ(Brindle_Library::InsertFirst_Func(abc, std::string("z")), (V{"z", "a", "b", "c"}));
    EXPECT_TRUE(Brindle_Library::Contain_Func(abc, std::string("c")));
    // With an array as the second argument one shared item is enough: "x" is missing but "b" is
    // found.
    EXPECT_TRUE(Brindle_Library::Contain_Func(abc, V{"x", "b"}));
    EXPECT_FALSE(Brindle_Library::Contain_Func(abc, V{"x", "y"}));
    // The number is a required count, not an index: three items satisfy 3 but not 4. A null array
    // fails even for 0.
    EXPECT_TRUE(Brindle_Library::IsHave_Func(abc, 3));
    EXPECT_FALSE(Brindle_Library::IsHave_Func(abc, 4));
    EXPECT_FALSE(Brindle_Library::IsHave_Func(static_cast<const V*>(nullptr), 0));
}

TEST(Arrays, IndexedReadsAndSwapsStayInside) {
    V abca{"a", "b", "c", "a"};
    // The flag picks the end the search starts from; "a" sits at 0 and 3, so true finds 0 and
    // false finds 3.
    EXPECT_EQ(Brindle_Library::GetIndex_Func(abca, std::string("a"), true), 0);
    EXPECT_EQ(Brindle_Library::GetIndex_Func(abca, std::string("a"), false), 3);
    EXPECT_EQ(Brindle_Library::GetIndex_Func(abca, std::string("q"), false), -1);
    std::string item = "x";
    EXPECT_FALSE(Brindle_Library::TryGetItem_Func(abca, 4, item));
    // A failed read overwrites the output with the default, so the earlier "x" is gone.
    EXPECT_EQ(item, "");
    EXPECT_FALSE(Brindle_Library::TryGetItem_Func(abca, -1, item));
    EXPECT_TRUE(Brindle_Library::TryGetItem_Func(abca, 2, item));
    EXPECT_EQ(item, "c");

    struct Row {
        int i, j;
        V expected;
    };
    // One bad index is enough to leave the array untouched: in {0, 4} index 0 is valid, but 4
    // equals the size.
    const Row rows[] = {{0, 2, {"c", "b", "a", "a"}},
                        {1, 1, {"a", "b", "c", "a"}},
                        {0, 4, {"a", "b", "c", "a"}},
                        {-1, 0, {"a", "b", "c", "a"}}};
    for (const Row& r : rows) {
        V copy = abca;
        Brindle_Library::Swap_Func(copy, r.i, r.j);
        EXPECT_EQ(copy, r.expected) << r.i << "," << r.j;
    }
    V a{"a"}, b{"b", "c"}, c{"x", "y"};
    // Lengths 1 and 2 differ, so a is left as it was. When the lengths match, the contents of the
    // second array are copied into the first.
    EXPECT_FALSE(Brindle_Library::SetSameLength_Func(a, b));
    EXPECT_EQ(a, V{"a"});
    EXPECT_TRUE(Brindle_Library::SetSameLength_Func(c, b));
    EXPECT_EQ(c, b);
}

// rightIsRightDel(left, right) true means left belongs after right.
TEST(Arrays, SortPutsLeftAfterRightWhenTheDelegateSaysSo) {
    struct Row {
        const char* name;
        std::function<bool(int, int)> del;
        std::vector<int> expected;
    };
    const std::vector<int> source{3, 1, 2, 3, 1};
    // The third delegate is not a strict weak ordering, which std::sort requires of its
    // comparator, yet the result must equal that of the strict version.
    const Row rows[] = {
        {"greater goes after: ascending", [](int l, int r) { return l > r; }, {1, 1, 2, 3, 3}},
        {"smaller goes after: descending", [](int l, int r) { return l < r; }, {3, 3, 2, 1, 1}},
        {"true for equals too", [](int l, int r) { return l >= r; }, {1, 1, 2, 3, 3}},
    };
    for (const Row& r : rows) {
        std::vector<int> n = source;
        Brindle_Library::Sort_Func(n, r.del);
        EXPECT_EQ(n, r.expected) << r.name;
    }
    // Long runs of equal elements under a delegate that is true for equals stay inside the array.
    std::vector<int> many(200, 7);
    // Every third slot gets a value from 0 to 4, for example 3 at index 3 and 1 at index 6. The
    // other 133 slots keep 7 and form the long equal group.
    for (int i = 0; i < 200; i += 3) many[static_cast<size_t>(i)] = i % 5;
    Brindle_Library::Sort_Func(many, [](int l, int r) { return l >= r; });
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    EXPECT_EQ(many.size(), 200u);
}

TEST(Arrays, RandomItemHonoursRangeAndExceptIndex) {
    engine::Random::Default().InitState(7);
    int id = -5;
    // A single item is returned even when except is 0, its own index, and id is overwritten from
    // -5 to 0.
    for (int except = -1; except < 3; ++except) {
        EXPECT_EQ(Brindle_Library::GetRandItem_Func(V{"only"}, id, 0, -1, except), "only");
        EXPECT_EQ(id, 0);
    }
    // An empty array also reports id 0, so the id alone does not tell that an item was found.
    EXPECT_EQ(Brindle_Library::GetRandItem_Func(V{}, id), "");
    EXPECT_EQ(id, 0);

    const V abc{"a", "b", "c"};
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        // An end of -1 stands for the array's length, which is why index 2 must turn up in seen as
        // well.
        Brindle_Library::GetRandItem_Func(abc, id, 0, -1, 1);
        EXPECT_NE(id, 1);
        seen.insert(id);
        // the except index at the end of the range moves to 0
        Brindle_Library::GetRandItem_Func(abc, id, 1, 3, 2);
        // The end 3 is exclusive, so the range holds 1 and 2. Excluding 2 can yield 0, which lies
        // outside the requested range.
        EXPECT_TRUE(id == 1 || id == 0) << id;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
}

TEST(Arrays, RandomPicksAreDistinctPositionsAndPermuteTheSource) {
    engine::Random::Default().InitState(11);
    // The values equal their positions, so three distinct values prove three distinct positions.
    std::vector<int> source{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<int> picked(3);
    ASSERT_TRUE(Brindle_Library::GetRandomPickNonAlloc_Func(source, 3, picked));
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()).size(), 3u);
    // the last three slots hold the picks in reverse order
    EXPECT_EQ(source[7], picked[0]);
    EXPECT_EQ(source[6], picked[1]);
    EXPECT_EQ(source[5], picked[2]);
    // The picking reorders source in place; sorting a copy shows that no value was lost or
    // doubled.
    std::vector<int> sorted = source;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    std::vector<int> small(2);
    // Here the output has 2 slots for 3 picks although the source holds 8; the next call fails
    // because the source itself holds 2. Both log the requested number, hence the count of 2
    // below.
    EXPECT_FALSE(Brindle_Library::GetRandomPickNonAlloc_Func(source, 3, small));
    std::vector<int> two{1, 2};
    EXPECT_FALSE(Brindle_Library::GetRandomPick_Func(two, 3).has_value());
    EXPECT_EQ(log.Count("_pickNum : 3"), 2);
    EXPECT_TRUE(log.Contains("_arr.Length : 8"));
    EXPECT_TRUE(log.Contains("_arr.Length : 2"));
    engine::Log::SetQuiet(false);
}

TEST(Lists, InsertsTakesAndDefaults) {
    engine::Log::SetQuiet(true);
    engine::LogCapture log;
    V list{"a", "b"};
    // The result reports whether the item was already in the list, not whether it was inserted:
    // both calls insert. The list goes from a, b to a, z, b and then b, a, z, b.
    EXPECT_FALSE(Brindle_Library::InsertNewItem_Func(list, 1, std::string("z")));
    EXPECT_TRUE(Brindle_Library::InsertNewItem_Func(list, 0, std::string("b")));
    EXPECT_EQ(list, (V{"b", "a", "z", "b"}));
    EXPECT_TRUE(log.Contains("이미 삽입되어 있는 Item을 중복해서 삽입하였습니다. : b"));
    engine::Log::SetQuiet(false);

    // Taking returns the item and removes it: b, a, z, b becomes b, z, b, and after the last item
    // is taken, b, z.
    EXPECT_EQ(Brindle_Library::GetTakeItem_Func(list, 1), "a");
    EXPECT_EQ(Brindle_Library::GetTakeLastItem_Func(list), "b");
    EXPECT_EQ(list, (V{"b", "z"}));
    EXPECT_EQ(Brindle_Library::GetTakeItem_Func(list, 9), "");
    Brindle_Library::Remove_Func(list, std::string("q"));
    Brindle_Library::Remove_Func(list, std::string("b"));
    EXPECT_EQ(list, V{"z"});
    // With an even count the later of the two middle items is chosen: 4 / 2 is index 2.
    EXPECT_EQ(Brindle_Library::GetHalfItem_Func(V{"a", "b", "c", "d"}), "c");
    V empty;
    Brindle_Library::RemoveLast_Func(empty);
    EXPECT_EQ(Brindle_Library::GetLastItem_Func(empty), "");
    Brindle_Library::AddNewItem_Func(empty, V{"p", "p"});
    EXPECT_EQ(empty, (V{"p", "p"}));

    std::queue<int> q;
    int out = 7;
    EXPECT_FALSE(Brindle_Library::HasItem_Func(q));
    EXPECT_FALSE(Brindle_Library::TryDequeue_Func(q, out));
    // The failed call resets out from 7 to the default.
    EXPECT_EQ(out, 0);
    q.push(4);
    EXPECT_TRUE(Brindle_Library::TryDequeue_Func(q, out));
    EXPECT_EQ(out, 4);
}

enum class Kind { A = 0, B = 1, C = 2 };

TEST(Dictionaries, MissingKeysGiveDefaultsAndGeneratorsAddOnlyOnRead) {
    std::map<std::string, int> dic{{"a", 1}, {"b", 2}};
    // Adding an existing key keeps the old value.
    Brindle_Library::Add_Func(dic, std::string("a"), 9);
    EXPECT_EQ(dic["a"], 1);
    // Unlike operator[] of std::map, reading a missing key does not insert it.
    EXPECT_EQ(Brindle_Library::GetValue_Func(dic, std::string("zz")), 0);
    EXPECT_EQ(dic.count("zz"), 0u);

    int calls = 0;
    // Returns 10, then 20, and counts its runs. GetValue_Func stores the 10 under "c";
    // GetTakeValue_Func hands out the 20 for "d" without storing it; taking "c" uses the stored
    // 10. That makes two runs in total.
    auto gen = [&] { return ++calls * 10; };
    EXPECT_EQ(Brindle_Library::GetValue_Func(dic, std::string("c"), gen), 10);
    EXPECT_EQ(dic.at("c"), 10);
    EXPECT_EQ(Brindle_Library::GetValue_Func(dic, std::string("c"), gen), 10);
    EXPECT_EQ(Brindle_Library::GetTakeValue_Func(dic, std::string("d"), gen), 20);
    EXPECT_EQ(dic.count("d"), 0u);
    EXPECT_EQ(Brindle_Library::GetTakeValue_Func(dic, std::string("c"), gen), 10);
    EXPECT_EQ(dic.count("c"), 0u);
    EXPECT_EQ(calls, 2);

    // Results follow the order of the requested keys, and the missing "q" still takes a place with
    // 0.
    EXPECT_EQ(Brindle_Library::GetValue_Func(dic, std::vector<std::string>{"b", "q", "a"}),
              (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(Brindle_Library::GetValue_Func(dic), (std::vector<int>{1, 2}));
    EXPECT_EQ(Brindle_Library::GetKeys_Func(dic), (V{"a", "b"}));
    // The previous value is returned. For a missing key that is the default 0, and the new value
    // is added.
    EXPECT_EQ(Brindle_Library::ReplaceValue_Func(dic, std::string("b"), 5), 2);
    EXPECT_EQ(Brindle_Library::ReplaceValue_Func(dic, std::string("n"), 6), 0);
    EXPECT_EQ(dic.at("n"), 6);
    int taken = -1;
    EXPECT_FALSE(Brindle_Library::TryRemove_Func(dic, std::string("q"), taken));
    EXPECT_TRUE(Brindle_Library::TryRemove_Func(dic, std::string("n"), taken));
    EXPECT_EQ(taken, 6);

    auto byKind = Brindle_Library::SetInstance_NoGC_EnumKey_Func<Kind, std::vector<int>>();
    byKind[Kind::B] = {1, 2};
    byKind[Kind::C] = {3};
    // The lists keep their lengths; their elements are overwritten with -1.
    Brindle_Library::SetClearToValue_Func(byKind, -1);
    EXPECT_EQ(byKind[Kind::B], (std::vector<int>{-1, -1}));
    EXPECT_EQ(byKind[Kind::C], (std::vector<int>{-1}));
}

TEST(Containers, CirculateQueueMovesFirstThenReads) {
    struct Row {
        bool reverse;
        V expected;
    };
    // The position starts at 0 and moves before the read, so "A" is not the first result: forwards
    // gives "B", backwards wraps round to "C".
    const Row rows[] = {{false, {"B", "C", "A", "B"}}, {true, {"C", "B", "A", "C"}}};
    for (const Row& r : rows) {
        Brindle::DataStructure::CirculateQueue<std::string> q;
        q.Enqueue_Func(V{"A", "B", "C"});
        V got;
        for (int i = 0; i < 4; ++i) got.push_back(q.Dequeue_Func(r.reverse));
        EXPECT_EQ(got, r.expected);
    }
    Brindle::DataStructure::CirculateQueue<std::string> q;
    q.Enqueue_Func("A");
    q.Enqueue_Func("A");
    EXPECT_EQ(q.GetItemNum(), 2);
    // Duplicates are kept, and the lookup gives the first position.
    EXPECT_EQ(q.GetIndexToItem_Func("A"), 0);
    EXPECT_EQ(q.GetIndexToItem_Func("Z"), -1);
    q.SetID_Func(1);
    // Clearing leaves circulateID at 1, so the reads that follow meet an index with no item behind
    // it and must give the default.
    q.Clear_Func();
    EXPECT_EQ(q.circulateID, 1);
    EXPECT_EQ(q.GetItem(), "");
    EXPECT_EQ(q.Dequeue_Func(), "");
}

TEST(Containers, QueueDequeuesInOrder) {
    Brindle::DataStructure::Queue_C<int> q;
    q.Enqueue_Func(1);
    q.Enqueue_Func(2);
    EXPECT_EQ(q.QueueItemNum(), 2);
    EXPECT_EQ(q.Dequeue_Func(), 1);
    int item = 0;
    // This overload reports success through its result, so a stored 0 can be told from an empty
    // queue.
    EXPECT_TRUE(q.Dequeue_Func(item));
    EXPECT_EQ(item, 2);
    EXPECT_FALSE(q.HasItem());
    item = 9;
    EXPECT_FALSE(q.Dequeue_Func(item));
    EXPECT_EQ(item, 0);
}

}  // namespace
