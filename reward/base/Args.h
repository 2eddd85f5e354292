#pragma once
// The argument dictionary that travels with every hub event, command and view: text keys, values
// of any type kept exactly as given, typed reads, a JSON view, and a result callback.
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/platform/Json.h"

namespace Reward {

class Args;
// Args travel by shared handle: every receiver of one emit sees the same dictionary.
using ArgsPtr = std::shared_ptr<Args>;
using ArgsHandler = std::function<void(ArgsPtr)>;

// A typed read of a value of another type.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace args_detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {
    using target = void;
};
template <class T>
struct IsRef<engine::Ref<T>> : std::true_type {
    using target = T;
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

// Scene objects are kept as weak handles to the engine's Object, so a read as any base works.
template <class T>
constexpr bool IsEngineObjectPointer =
    std::is_pointer_v<T>&& std::is_base_of_v<engine::Object, std::remove_cv_t<std::remove_pointer_t<T>>>;
template <class T>
constexpr bool IsEngineObjectRef =
    IsRef<T>::value&& std::is_base_of_v<engine::Object, std::remove_cv_t<typename IsRef<T>::target>>;

// Types that may hold null: a stored null reads as their empty value.
template <class T>
constexpr bool IsReferenceType =
    std::is_pointer_v<T> || IsSharedPtr<T>::value || IsRef<T>::value || std::is_same_v<T, std::string> ||
    std::is_same_v<T, ArgsHandler> || IsVector<T>::value || IsStringMap<T>::value ||
    std::is_same_v<T, engine::Json>;

// Insertion order is kept in the text, as the map enumerates it.
using OrderedJson = nlohmann::ordered_json;
using ToJsonFn = OrderedJson (*)(const std::any&);
// Throws the stored object's pointer, so that a read as any public base can catch it: the language's
// own handler matching does the derived-to-base conversion that std::any cannot.
using ThrowPointerFn = void (*)(const std::any&);
// The owner of a stored shared object, for a read through a base that must share it.
using OwnerFn = std::shared_ptr<const void> (*)(const std::any&);

template <class T>
struct SharedTarget {
    using type = void;
};
template <class T>
struct SharedTarget<std::shared_ptr<T>> {
    using type = T;
};
// Shared objects and plain pointers to classes may be read as a base.
template <class T>
constexpr bool IsUpcastable =
    (IsSharedPtr<T>::value && std::is_class_v<typename SharedTarget<T>::type>) ||
    (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>);

template <class T>
OrderedJson ValueToJson(const T& value);

template <class T>
OrderedJson AnyToJson(const std::any& value) {
    return ValueToJson<T>(std::any_cast<const T&>(value));
}

}  // namespace args_detail

class Args {
public:
    struct Entry {
        std::string key;
        std::any value;
        args_detail::ToJsonFn toJson = nullptr;
        args_detail::ThrowPointerFn throwPointer = nullptr;
        args_detail::OwnerFn owner = nullptr;
    };

    Args() = default;
    static ArgsPtr New() { return std::make_shared<Args>(); }

    // Set by the sender; the receiver calls it when its work is done.
    ArgsHandler Callback;
    // For a view already open or opening: true queues these behind the waiting data, false
    // replaces them.
    bool Queued = false;

    // Adds or overwrites (an overwritten key keeps its place). Numbers keep their exact type;
    // texts given as char arrays are kept as std::string; scene objects as weak handles.
    template <class T>
    Args& Set(const std::string& key, T&& value);
    Args& SetNull(const std::string& key);
    bool Remove(const std::string& key);
    void Clear() { entries_.clear(); }

    bool Has(const std::string& key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    // Entries in insertion order.
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

    // The value as exactly T; a missing key gives T's default. A present value of another type
    // throws InvalidCastError; a stored null reads as the empty value of a reference type and
    // throws for a value type.
    template <class T>
    T Get(const std::string& key) const;

    // The text under the key parsed as JSON; nullopt for a null or non-text value, and (with a log
    // line) for text that is no JSON. A missing key throws std::out_of_range.
    std::optional<engine::Json> GetJson(const std::string& key) const;

    // The whole map as one JSON object; the callback and the queue flag are not part of it.
    std::string ToJson() const;
    args_detail::OrderedJson ToJsonValue() const;

private:
    const Entry* Find(const std::string& key) const;
    Entry* Find(const std::string& key);
    Args& Store(const std::string& key, std::any value, args_detail::ToJsonFn toJson,
                args_detail::ThrowPointerFn throwPointer = nullptr, args_detail::OwnerFn owner = nullptr);
    template <class T>
    static std::optional<T> ReadAsBase(const Entry& entry);
    [[noreturn]] static void ThrowCast(const std::string& key, const char* wanted);

    std::vector<Entry> entries_;
};

namespace args_detail {

template <class T>
OrderedJson ValueToJson(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                         std::is_same_v<T, std::string>) {
        return OrderedJson(value);
    } else if constexpr (std::is_same_v<T, engine::Json>) {
        return OrderedJson::parse(value.dump(-1, ' ', false, engine::Json::error_handler_t::replace));
    } else if constexpr (std::is_enum_v<T>) {
        return OrderedJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_same_v<T, ArgsPtr>) {
        return value ? value->ToJsonValue() : OrderedJson(nullptr);
    } else if constexpr (std::is_same_v<T, Args>) {
        return value.ToJsonValue();
    } else if constexpr (IsVector<T>::value) {
        OrderedJson array = OrderedJson::array();
        for (const auto& item : value) array.push_back(ValueToJson<std::decay_t<decltype(item)>>(item));
        return array;
    } else if constexpr (IsStringMap<T>::value) {
        OrderedJson object = OrderedJson::object();
        for (const auto& [key, item] : value) object[key] = ValueToJson<std::decay_t<decltype(item)>>(item);
        return object;
    } else if constexpr (std::is_same_v<T, std::any>) {
        // Untyped list items are written when they hold a plain scalar.
        if (const auto* v = std::any_cast<int>(&value)) return *v;
        if (const auto* v = std::any_cast<float>(&value)) return *v;
        if (const auto* v = std::any_cast<double>(&value)) return *v;
        if (const auto* v = std::any_cast<bool>(&value)) return *v;
        if (const auto* v = std::any_cast<std::string>(&value)) return *v;
        if (const auto* v = std::any_cast<ArgsPtr>(&value)) return ValueToJson<ArgsPtr>(*v);
        return nullptr;
    } else {
        // Handlers, scene objects and other records have no JSON form.
        return nullptr;
    }
}

}  // namespace args_detail

template <class T>
Args& Args::Set(const std::string& key, T&& value) {
    using V = std::decay_t<T>;
    if constexpr (std::is_same_v<V, std::nullptr_t>) {
        return SetNull(key);
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*> ||
                         std::is_same_v<V, std::string_view>) {
        return Store(key, std::string(value), &args_detail::AnyToJson<std::string>);
    } else if constexpr (args_detail::IsEngineObjectPointer<V>) {
        return Store(key,
                     engine::Ref<engine::Object>(
                         const_cast<engine::Object*>(static_cast<const engine::Object*>(value))),
                     &args_detail::AnyToJson<std::nullptr_t>);
    } else if constexpr (args_detail::IsEngineObjectRef<V>) {
        return Store(key, engine::Ref<engine::Object>(value.get()), &args_detail::AnyToJson<std::nullptr_t>);
    } else {
        const args_detail::ToJsonFn toJson = [](const std::any& any) {
            return args_detail::ValueToJson<V>(std::any_cast<const V&>(any));
        };
        if constexpr (args_detail::IsUpcastable<V>) {
            const args_detail::ThrowPointerFn throwPointer = [](const std::any& any) {
                if constexpr (std::is_pointer_v<V>)
                    throw std::any_cast<const V&>(any);
                else
                    throw std::any_cast<const V&>(any).get();
            };
            args_detail::OwnerFn owner = nullptr;
            if constexpr (!std::is_pointer_v<V>)
                owner = [](const std::any& any) -> std::shared_ptr<const void> {
                    return std::any_cast<const V&>(any);
                };
            return Store(key, std::any(std::forward<T>(value)), toJson, throwPointer, owner);
        } else {
            return Store(key, std::any(std::forward<T>(value)), toJson);
        }
    }
}

template <class T>
std::optional<T> Args::ReadAsBase(const Entry& entry) {
    if constexpr (args_detail::IsUpcastable<T>) {
        // A shared object is read only as a shared base, a plain pointer only as a plain base.
        const bool storedShared = entry.owner != nullptr;
        if (!entry.throwPointer || storedShared == std::is_pointer_v<T>) return std::nullopt;
        using Pointer =
            std::conditional_t<std::is_pointer_v<T>, T, typename args_detail::SharedTarget<T>::type*>;
        try {
            entry.throwPointer(entry.value);
        } catch (Pointer pointer) {
            if constexpr (std::is_pointer_v<T>) {
                return pointer;
            } else {
                if (!pointer) return T{};
                // Shares ownership with the stored pointer; only the pointer's type differs.
                return T(std::const_pointer_cast<void>(entry.owner(entry.value)), pointer);
            }
        } catch (...) {
        }
    }
    (void)entry;
    return std::nullopt;
}

template <class T>
T Args::Get(const std::string& key) const {
    const Entry* entry = Find(key);
    if (!entry) return T{};
    const std::any& value = entry->value;
    const bool isNull = !value.has_value();
    if constexpr (args_detail::IsEngineObjectPointer<T> || args_detail::IsEngineObjectRef<T>) {
        using Target = std::conditional_t<args_detail::IsEngineObjectPointer<T>,
                                          std::remove_cv_t<std::remove_pointer_t<T>>,
                                          typename args_detail::IsRef<T>::target>;
        if (isNull) return T{};
        const auto* handle = std::any_cast<engine::Ref<engine::Object>>(&value);
        if (!handle) ThrowCast(key, "a scene object");
        engine::Object* object = handle->get();
        if (!object) return T{};
        auto* typed = dynamic_cast<Target*>(object);
        if (!typed) ThrowCast(key, "a scene object of the asked type");
        return T(typed);
    } else {
        if (isNull) {
            if constexpr (args_detail::IsReferenceType<T>) {
                return T{};
            } else {
                ThrowCast(key, "a value (the stored value is null)");
            }
        }
        if (const T* typed = std::any_cast<T>(&value)) return *typed;
        if (std::optional<T> base = ReadAsBase<T>(*entry)) return *base;
        ThrowCast(key, "the exact stored type");
    }
}

}  // namespace Reward
