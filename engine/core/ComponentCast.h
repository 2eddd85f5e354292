#pragma once
// dynamic_cast for component look-ups, remembered per class: a type asked about on every object of a
// scene every frame (the draw order, overlap queries) costs a compare instead of a walk of the class
// graph. The key is the object's virtual table: objects that share one have the same layout (an object
// under construction or destruction has a table of its own), so the offset of T found for one holds
// for all of them. This relies on the Itanium C++ ABI (GCC, Clang), where a polymorphic object starts
// with its table pointer.
#include <cstddef>
#include <type_traits>

namespace engine {

template <class T, class From>
T* ComponentCast(From* from) {
    static_assert(std::is_polymorphic_v<From>);
    if (!from) return nullptr;
    struct Seen {
        const void* table = nullptr;
        std::ptrdiff_t offset = 0;
        bool is = false;
    };
    constexpr unsigned kSeen = 16;
    // Per thread, so a look-up off the main thread never races with one on it.
    thread_local Seen seen[kSeen];
    thread_local unsigned next = 0;
    auto* bytes = reinterpret_cast<const char*>(from);
    const void* table = *reinterpret_cast<const void* const*>(bytes);
    for (const Seen& s : seen) {
        if (s.table != table) continue;
        if (!s.is) return nullptr;
        return reinterpret_cast<T*>(const_cast<char*>(bytes) + s.offset);
    }
    T* typed = dynamic_cast<T*>(from);
    Seen& slot = seen[next++ % kSeen];
    slot.table = table;
    slot.is = typed != nullptr;
    slot.offset = typed ? reinterpret_cast<const char*>(typed) - bytes : 0;
    return typed;
}

}  // namespace engine
