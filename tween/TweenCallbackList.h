#pragma once
// Completion callbacks of a tween case. A callback whose capture fits in kCapacity bytes (two handles,
// a pointer and a few values) is kept inside the list, so adding it allocates nothing; the first one
// sits in the list itself, later ones in a vector of their own.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kestrune {

// A move-only callback without arguments or result, stored in place when it is small.
class InlineCallback {
public:
    static constexpr std::size_t kCapacity = 48;

    InlineCallback() = default;
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, InlineCallback> &&
                 std::is_invocable_r_v<void, std::remove_cvref_t<F>&>)
    InlineCallback(F&& callback) {  // NOLINT: converts like std::function
        using Stored = std::remove_cvref_t<F>;
        if constexpr (kFitsInPlace<Stored>) {
            std::construct_at(reinterpret_cast<Stored*>(storage_), std::forward<F>(callback));
            ops_ = &kInPlace<Stored>;
        } else {
            using Boxed = std::unique_ptr<Stored>;
            std::construct_at(reinterpret_cast<Boxed*>(storage_),
                              std::make_unique<Stored>(std::forward<F>(callback)));
            ops_ = &kBoxed<Stored>;
        }
    }
    InlineCallback(InlineCallback&& other) noexcept { Take(other); }
    InlineCallback& operator=(InlineCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InlineCallback(const InlineCallback&) = delete;
    InlineCallback& operator=(const InlineCallback&) = delete;
    ~InlineCallback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->invoke(storage_); }
    void Reset() {
        if (!ops_) return;
        ops_->destroy(storage_);
        ops_ = nullptr;
    }

private:
    struct Ops {
        void (*invoke)(void* storage);
        void (*move)(void* from, void* to);  // Leaves `from` destroyed
        void (*destroy)(void* storage);
    };
    static constexpr std::size_t kAlignment = alignof(void*);
    template <class F>
    static constexpr bool kFitsInPlace =
        sizeof(F) <= kCapacity && alignof(F) <= kAlignment && std::is_nothrow_move_constructible_v<F>;
    template <class F>
    static constexpr Ops kInPlace = {
        [](void* s) { (*std::launder(reinterpret_cast<F*>(s)))(); },
        [](void* from, void* to) {
            F* source = std::launder(reinterpret_cast<F*>(from));
            std::construct_at(reinterpret_cast<F*>(to), std::move(*source));
            std::destroy_at(source);
        },
        [](void* s) { std::destroy_at(std::launder(reinterpret_cast<F*>(s))); },
    };
    template <class F>
    static constexpr Ops kBoxed = {
        [](void* s) { (**std::launder(reinterpret_cast<std::unique_ptr<F>*>(s)))(); },
        [](void* from, void* to) {
            auto* source = std::launder(reinterpret_cast<std::unique_ptr<F>*>(from));
            std::construct_at(reinterpret_cast<std::unique_ptr<F>*>(to), std::move(*source));
            std::destroy_at(source);
        },
        [](void* s) { std::destroy_at(std::launder(reinterpret_cast<std::unique_ptr<F>*>(s))); },
    };

    void Take(InlineCallback& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(kAlignment) unsigned char storage_[kCapacity];
    const Ops* ops_ = nullptr;
};

// Callbacks run in the order they were added.
class TweenCallbackList {
public:
    TweenCallbackList() = default;
    TweenCallbackList(TweenCallbackList&&) noexcept = default;
    TweenCallbackList& operator=(TweenCallbackList&&) noexcept = default;

    bool empty() const { return !first_; }
    std::size_t size() const { return first_ ? 1 + (rest_ ? rest_->size() : 0) : 0; }
    void push_back(InlineCallback callback) {
        if (!callback) return;
        if (!first_) {
            first_ = std::move(callback);
            return;
        }
        if (!rest_) rest_ = std::make_unique<std::vector<InlineCallback>>();
        rest_->push_back(std::move(callback));
    }
    void clear() {
        first_.Reset();
        rest_.reset();
    }
    InlineCallback& operator[](std::size_t index) { return index == 0 ? first_ : (*rest_)[index - 1]; }

private:
    InlineCallback first_;
    // Most cases have one callback at most: the rest are kept apart, so a case stays small.
    std::unique_ptr<std::vector<InlineCallback>> rest_;
};

}  // namespace Kestrune
