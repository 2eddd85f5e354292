/*
 * Stores and finds the entries of Args and writes them out as JSON. Entries sit in a vector
 * searched from the front, which keeps insertion order and makes each lookup linear. The templates
 * in the header capture a value's type as function pointers, and the code here calls the JSON
 * writer among them without knowing that type.
 */
#include "reward/base/Args.h"

#include "engine/core/Debug.h"

namespace Reward {

// The value is an empty std::any. The writer passed along would throw on it, so ToJsonValue tests
// has_value before calling any writer.
Args& Args::SetNull(const std::string& key) {
    return Store(key, std::any(), &args_detail::AnyToJson<std::nullptr_t>);
}

bool Args::Remove(const std::string& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->key == key) {
            // Erasing invalidates the iterator, so the loop ends here; Store keeps keys unique, so
            // there is no second match.
            entries_.erase(it);
            return true;
        }
    }
    return false;
}

const Args::Entry* Args::Find(const std::string& key) const {
    for (const Entry& entry : entries_) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

Args::Entry* Args::Find(const std::string& key) {
    return const_cast<Entry*>(static_cast<const Args*>(this)->Find(key));
}

Args& Args::Store(const std::string& key, std::any value, args_detail::ToJsonFn toJson,
                  args_detail::ThrowPointerFn throwPointer, args_detail::OwnerFn owner) {
    if (Entry* entry = Find(key)) {
        entry->value = std::move(value);
        // The function pointers must change together with the value: each casts to the type it was
        // made for, and one left from the old value would throw std::bad_any_cast.
        entry->toJson = toJson;
        entry->throwPointer = throwPointer;
        entry->owner = owner;
    } else {
        entries_.push_back(Entry{key, std::move(value), toJson, throwPointer, owner});
    }
    return *this;
}

void Args::ThrowCast(const std::string& key, const char* wanted) {
    throw InvalidCastError("Args: the value of '" + key + "' is not " + wanted);
}

std::optional<engine::Json> Args::GetJson(const std::string& key) const {
    const Entry* entry = Find(key);
    if (!entry) throw std::out_of_range("Args: no key '" + key + "'");
    // The pointer form of any_cast gives null for an empty value as well as for another type, so
    // both end as nullopt without an exception.
    const auto* text = std::any_cast<std::string>(&entry->value);
    if (!text) return std::nullopt;
    return engine::ParseJson(*text, "Args value '" + key + "'");
}

args_detail::OrderedJson Args::ToJsonValue() const {
    args_detail::OrderedJson object = args_detail::OrderedJson::object();
    for (const Entry& entry : entries_) {
        object[entry.key] = entry.value.has_value() && entry.toJson ? entry.toJson(entry.value)
                                                                    : args_detail::OrderedJson(nullptr);
    }
    return object;
}

std::string Args::ToJson() const {
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    return ToJsonValue().dump(-1, ' ', false, args_detail::OrderedJson::error_handler_t::replace);
}

}  // namespace Reward
