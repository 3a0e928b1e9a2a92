#pragma once
// The result of an analytics operation that completes later, on the main thread,
// when AnalyticsService::Poll runs. Tasks are used from the main thread only.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

template <class T>
class AnalyticsPromise;

template <class T = void>
class AnalyticsTask {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        bool completed = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::function<void(const AnalyticsTask&)>> callbacks;
    };

public:
    bool IsCompleted() const { return state_->completed; }
    bool IsFaulted() const { return state_->completed && state_->error != nullptr; }
    std::exception_ptr Error() const { return state_->error; }

    // The value; rethrows the task's error; throws std::logic_error while pending.
    T Result() const {
        if (!state_->completed) throw std::logic_error("analytics task read before it completed");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    // Calls back once the task completes (at once when it already has).
    void Then(std::function<void(const AnalyticsTask&)> callback) const {
        if (state_->completed) {
            callback(*this);
        } else {
            state_->callbacks.push_back(std::move(callback));
        }
    }

private:
    friend class AnalyticsPromise<T>;
    AnalyticsTask() : state_(std::make_shared<State>()) {}
    std::shared_ptr<State> state_;
};

// The completing side of a task.
template <class T = void>
class AnalyticsPromise {
    using Value = typename AnalyticsTask<T>::Value;

public:
    AnalyticsTask<T> Task() const { return task_; }

    template <class... Args>
    void Resolve(Args&&... value) const {
        task_.state_->value.emplace(std::forward<Args>(value)...);
        Finish();
    }
    void Reject(std::exception_ptr error) const {
        task_.state_->error = std::move(error);
        Finish();
    }

private:
    void Finish() const {
        auto& s = *task_.state_;
        s.completed = true;
        auto callbacks = std::move(s.callbacks);
        s.callbacks.clear();
        for (auto& callback : callbacks) callback(task_);
    }
    AnalyticsTask<T> task_;
};

}  // namespace engine
