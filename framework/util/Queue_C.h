#pragma once
// A first-in first-out list.
#include <deque>

namespace Brindle::DataStructure {

template <class T>
class Queue_C {
public:
    std::deque<T> queueList;

    int QueueItemNum() const { return static_cast<int>(queueList.size()); }
    bool HasItem() const { return !queueList.empty(); }
    void Enqueue_Func(const T& item) { queueList.push_back(item); }
    // The caller checks HasItem first; an empty queue gives the default.
    T Dequeue_Func() {
        T item{};
        Dequeue_Func(item);
        return item;
    }
    bool Dequeue_Func(T& item) {
        if (queueList.empty()) {
            item = T{};
            return false;
        }
        item = std::move(queueList.front());
        queueList.pop_front();
        return true;
    }
};

}  // namespace Brindle::DataStructure
