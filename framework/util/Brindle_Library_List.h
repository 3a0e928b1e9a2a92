#pragma once
// The framework helpers' list part: arrays and lists (both std::vector) and
// queues. Reads outside a container give the default value.
#include <algorithm>
#include <optional>
#include <queue>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

namespace Brindle {

class Brindle_Library_List {
public:
    template <class T>
    static bool Contain_Func(const std::vector<T>& arr, const T& item) {
        return std::find(arr.begin(), arr.end(), item) != arr.end();
    }
    template <class T>
    static bool Contain_Func(const std::vector<T>& arr, const std::vector<T>& targetArr) {
        for (const T& t : targetArr) {
            if (Contain_Func(arr, t)) return true;
        }
        return false;
    }
    template <class C>
    static bool IsHave_Func(const C* container, int minItemNum) {
        return container && static_cast<int>(container->size()) >= minItemNum;
    }
    template <class C>
    static bool IsHave_Func(const C& container, int minItemNum) {
        return static_cast<int>(container.size()) >= minItemNum;
    }
    template <class T>
    static std::vector<T> GetAdd_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out(arr);
        out.push_back(item);
        return out;
    }
    // The elements that differ from the item (the caller passes one that occurs once).
    template <class T>
    static std::vector<T> GetRemove_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out;
        out.reserve(arr.empty() ? 0 : arr.size() - 1);
        for (const T& e : arr) {
            if (!(e == item)) out.push_back(e);
        }
        return out;
    }
    // By position; for an int array GetRemove_Func(arr, n) is by item, and this is the by-position form.
    template <class T>
    static std::vector<T> GetRemoveAt_Func(const std::vector<T>& arr, int index) {
        if (index < 0 || index >= static_cast<int>(arr.size())) return arr;
        return GetRemove_Func(arr, arr[static_cast<size_t>(index)]);
    }
    template <class T>
    requires(!std::is_same_v<T, int>) static std::vector<T> GetRemove_Func(const std::vector<T>& arr, int index) {
        return GetRemoveAt_Func(arr, index);
    }
    template <class T>
    static std::vector<T> InsertFirst_Func(const std::vector<T>& arr, const T& item) {
        std::vector<T> out;
        out.reserve(arr.size() + 1);
        out.push_back(item);
        out.insert(out.end(), arr.begin(), arr.end());
        return out;
    }
    template <class T>
    static int GetRandID_Func(const std::vector<T>& arr) {
        return engine::Random::Default().Range(0, static_cast<int>(arr.size()));
    }
    // The last element; default when empty.
    template <class T>
    static T GetLastItem_Func(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }
    template <class T>
    static T GetHalfItem_Func(const std::vector<T>& list) {
        return list.empty() ? T{} : list[list.size() / 2];
    }

    // A uniform index in [startIndex, lastIndex) (lastIndex -1: the length), moved
    // off exceptIndex to the next index, or to 0 past the end. Empty: default, id 0.
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int& randID, int startIndex, int lastIndex, int exceptIndex) {
        randID = 0;
        if (arr.empty()) return T{};
        int index = 0;
        if (arr.size() > 1) {
            if (lastIndex == -1) lastIndex = static_cast<int>(arr.size());
            index = engine::Random::Default().Range(startIndex, lastIndex);
            if (exceptIndex >= 0 && index == exceptIndex) index = exceptIndex + 1 < lastIndex ? exceptIndex + 1 : 0;
            if (index < 0 || index >= static_cast<int>(arr.size())) index = 0;
        }
        randID = index;
        return arr[static_cast<size_t>(index)];
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int& randID) {
        return GetRandItem_Func(arr, randID, 0, -1, -1);
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr) {
        int id = 0;
        return GetRandItem_Func(arr, id, 0, -1, -1);
    }
    template <class T>
    static T GetRandItem_Func(const std::vector<T>& arr, int startIndex, int lastIndex) {
        int id = 0;
        return GetRandItem_Func(arr, id, startIndex, lastIndex, -1);
    }

    // pickNum distinct positions; the source is left permuted (its last pickNum
    // slots hold the picks in reverse order). False, with two error lines, when
    // pickedArr is too short.
    template <class T>
    static bool GetRandomPickNonAlloc_Func(std::vector<T>& arr, int pickNum, std::vector<T>& pickedArr) {
        if (static_cast<int>(pickedArr.size()) < pickNum || static_cast<int>(arr.size()) < pickNum) {
            LogPickError(pickNum, static_cast<int>(arr.size()));
            return false;
        }
        const int length = static_cast<int>(arr.size());
        for (int i = 0; i < pickNum; ++i) {
            int b = engine::Random::Default().Range(0, length - i);
            pickedArr[static_cast<size_t>(i)] = arr[static_cast<size_t>(b)];
            std::swap(arr[static_cast<size_t>(b)], arr[static_cast<size_t>(length - 1 - i)]);
        }
        return true;
    }
    // Nothing (with the two error lines) when the source is shorter than pickNum.
    template <class T>
    static std::optional<std::vector<T>> GetRandomPick_Func(std::vector<T>& arr, int pickNum) {
        if (static_cast<int>(arr.size()) < pickNum) {
            LogPickError(pickNum, static_cast<int>(arr.size()));
            return std::nullopt;
        }
        std::vector<T> picked(static_cast<size_t>(std::max(pickNum, 0)));
        GetRandomPickNonAlloc_Func(arr, pickNum, picked);
        return picked;
    }
    template <class T>
    static std::optional<std::vector<T>> GetRandomPick_Func(const std::vector<T>& list, int pickNum) {
        std::vector<T> copy(list);
        return GetRandomPick_Func(copy, pickNum);
    }

    template <class T>
    static bool SetSameLength_Func(std::vector<T>& arr, const std::vector<T>& setArr) {
        if (arr.size() != setArr.size()) return false;
        std::copy(setArr.begin(), setArr.end(), arr.begin());
        return true;
    }
    template <class T>
    static void Swap_Func(std::vector<T>& arr, int i, int j) {
        const int n = static_cast<int>(arr.size());
        if (i == j || i < 0 || j < 0 || i >= n || j >= n) return;
        std::swap(arr[static_cast<size_t>(i)], arr[static_cast<size_t>(j)]);
    }
    // rightIsRightDel(left, right) true: left goes after right (the comparison
    // answers +1, else -1). Equal elements may swap. The order handed to the
    // sort is strict, so a delegate that is also true for equal elements (>=)
    // cannot send it past the ends.
    template <class T, class F>
    static void Sort_Func(std::vector<T>& arr, F rightIsRightDel) {
        std::sort(arr.begin(), arr.end(),
                  [&](const T& a, const T& b) { return !rightIsRightDel(a, b) && rightIsRightDel(b, a); });
    }
    template <class T>
    static int GetIndex_Func(const std::vector<T>& arr, const T& item, bool isSearchAscending = true) {
        const int n = static_cast<int>(arr.size());
        if (isSearchAscending) {
            for (int i = 0; i < n; ++i) {
                if (arr[static_cast<size_t>(i)] == item) return i;
            }
        } else {
            for (int i = n - 1; i >= 0; --i) {
                if (arr[static_cast<size_t>(i)] == item) return i;
            }
        }
        return -1;
    }
    template <class T>
    static bool TryGetItem_Func(const std::vector<T>& arr, int index, T& item) {
        if (index < 0 || index >= static_cast<int>(arr.size())) {
            item = T{};
            return false;
        }
        item = arr[static_cast<size_t>(index)];
        return true;
    }

    template <class T>
    static void AddNewItem_Func(std::vector<T>& list, const T& item) {
        list.push_back(item);
    }
    template <class T>
    static void AddNewItem_Func(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
    }
    template <class T>
    static void Add_Func(std::vector<T>& list, const std::vector<T>& items) {
        list.insert(list.end(), items.begin(), items.end());
    }
    // Inserts even a duplicate; true (with a warning) when the list held the item.
    template <class T>
    static bool InsertNewItem_Func(std::vector<T>& list, int index, const T& item) {
        bool had = Contain_Func(list, item);
        if (had) engine::Log::Warning("이미 삽입되어 있는 Item을 중복해서 삽입하였습니다. : " + ItemText(item));
        index = std::clamp(index, 0, static_cast<int>(list.size()));
        list.insert(list.begin() + index, item);
        return had;
    }
    template <class T>
    static void Remove_Func(std::vector<T>& list, const T& item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it != list.end()) list.erase(it);
    }
    template <class T>
    static void RemoveLast_Func(std::vector<T>& list) {
        if (!list.empty()) list.pop_back();
    }
    // Removes and returns the element; default outside the list.
    template <class T>
    static T GetTakeItem_Func(std::vector<T>& list, int index) {
        if (index < 0 || index >= static_cast<int>(list.size())) return T{};
        T item = std::move(list[static_cast<size_t>(index)]);
        list.erase(list.begin() + index);
        return item;
    }
    template <class T>
    static T GetTakeLastItem_Func(std::vector<T>& list) {
        return GetTakeItem_Func(list, static_cast<int>(list.size()) - 1);
    }
    template <class T, class C>
    static bool HasItem_Func(const std::queue<T, C>& queue) {
        return !queue.empty();
    }
    template <class T, class C>
    static bool TryDequeue_Func(std::queue<T, C>& queue, T& item) {
        if (queue.empty()) {
            item = T{};
            return false;
        }
        item = std::move(queue.front());
        queue.pop();
        return true;
    }

private:
    static void LogPickError(int pickNum, int length);
    template <class T>
    static std::string ItemText(const T& item) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(item));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if constexpr (std::is_enum_v<T>) {
                return std::to_string(static_cast<long long>(item));
            } else {
                return engine::Format::General(item);
            }
        } else if constexpr (requires { item->DebugName(); }) {
            return item ? item->DebugName() : std::string("null");
        } else {
            return "?";
        }
    }
};

}  // namespace Brindle
