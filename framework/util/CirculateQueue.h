#pragma once
// A ring of items read one position at a time, forwards or backwards.
#include <algorithm>
#include <vector>

namespace Brindle::DataStructure {

template <class T>
class CirculateQueue {
public:
    std::vector<T> circulateList;
    int circulateID = 0;

    // The item at the current position; default when empty.
    T GetItem() const { return GetItemToIndex_Func(circulateID); }
    int GetItemNum() const { return static_cast<int>(circulateList.size()); }
    void SetID_Func(int id) { circulateID = id; }
    int GetIndexToItem_Func(const T& item) const {
        auto it = std::find(circulateList.begin(), circulateList.end(), item);
        return it == circulateList.end() ? -1 : static_cast<int>(it - circulateList.begin());
    }
    T GetItemToIndex_Func(int index) const {
        if (index < 0 || index >= GetItemNum()) return T{};
        return circulateList[static_cast<size_t>(index)];
    }
    void Enqueue_Func(const T& item) { circulateList.push_back(item); }
    void Enqueue_Func(const std::vector<T>& items) {
        circulateList.insert(circulateList.end(), items.begin(), items.end());
    }
    // Moves first (wrapping at either end), then returns the item there.
    T Dequeue_Func(bool isReverse = false) {
        const int n = GetItemNum();
        if (n == 0) return T{};
        if (isReverse) {
            circulateID -= 1;
            if (circulateID < 0 || circulateID >= n) circulateID = n - 1;
        } else {
            circulateID += 1;
            if (circulateID >= n || circulateID < 0) circulateID = 0;
        }
        return circulateList[static_cast<size_t>(circulateID)];
    }
    // Empties the list; the position is kept.
    void Clear_Func() { circulateList.clear(); }
};

}  // namespace Brindle::DataStructure
