#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace kivo {

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T result) { value = std::move(result); }
    T take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void take() {}
};

} // namespace detail

// A coroutine that runs over several frames. It begins when it is awaited or handed to `Jobs`, hands its result or
// exception to whoever awaits it, and stops where it is when it is destroyed. Take parameters by value: a reference
// may not outlive the first wait.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> awaiter = std::noop_coroutine();
        std::exception_ptr error;

        struct ResumeAwaiter : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().awaiter; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    ~Task() {
        if (m_handle) {
            m_handle.destroy();
        }
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiter) noexcept {
        m_handle.promise().awaiter = awaiter;
        return m_handle;
    }
    T await_resume() {
        if (m_handle.promise().error) {
            std::rethrow_exception(m_handle.promise().error);
        }
        return m_handle.promise().take();
    }

private:
    friend class Jobs;

    explicit Task(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

} // namespace kivo
