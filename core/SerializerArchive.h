#pragma once
// The archives behind the serializer's formats, and the registry of polymorphic types.
//
// The binary reader works on bytes in memory and checks every length prefix against the bytes left,
// so a corrupt or hostile file fails with an exception instead of a huge allocation; a bool byte other
// than 0 or 1 fails too. A polymorphic pointer in a file names its type; only types registered with
// KESTRUNE_REGISTER_SERIALIZABLE (at global scope, in a header, after this one) can be created from it.
#include <cereal/archives/xml.hpp>
#include <cereal/cereal.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <type_traits>

namespace Kestrune {

class BinaryWriteArchive : public cereal::OutputArchive<BinaryWriteArchive, cereal::AllowEmptyClassElision> {
public:
    explicit BinaryWriteArchive(std::ostream& stream)
        : cereal::OutputArchive<BinaryWriteArchive, cereal::AllowEmptyClassElision>(this), stream_(stream) {}

    void saveBinary(const void* data, std::streamsize size) {
        if (stream_.rdbuf()->sputn(static_cast<const char*>(data), size) != size)
            throw cereal::Exception("failed to write " + std::to_string(size) + " bytes");
    }

private:
    std::ostream& stream_;
};

class BinaryReadArchive : public cereal::InputArchive<BinaryReadArchive, cereal::AllowEmptyClassElision> {
public:
    explicit BinaryReadArchive(std::span<const std::uint8_t> data)
        : cereal::InputArchive<BinaryReadArchive, cereal::AllowEmptyClassElision>(this), data_(data) {}

    void loadBinary(void* data, std::size_t size) {
        if (size > remaining())
            throw cereal::Exception("the data ends early: " + std::to_string(size) + " bytes wanted, " +
                                    std::to_string(remaining()) + " left");
        if (size > 0) std::memcpy(data, data_.data() + position_, size);
        position_ += size;
    }

    // Every element of a sequence takes at least one byte, so a longer length cannot be genuine.
    void CheckLength(std::uint64_t length) const { CheckLength(length, 1); }
    // A sequence of entries that each take at least `entryBytes` in the file.
    void CheckLength(std::uint64_t length, std::size_t entryBytes) const {
        if (length > remaining() / entryBytes)
            throw cereal::Exception("a length of " + std::to_string(length) + " entries of at least " +
                                    std::to_string(entryBytes) + " bytes does not fit the " +
                                    std::to_string(remaining()) + " bytes left");
    }

    std::size_t remaining() const { return data_.size() - position_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> CEREAL_SAVE_FUNCTION_NAME(BinaryWriteArchive& ar, const T& value) {
    ar.saveBinary(std::addressof(value), sizeof(value));
}

template <class T>
std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> CEREAL_LOAD_FUNCTION_NAME(
    BinaryReadArchive& ar, T& value) {
    ar.loadBinary(std::addressof(value), sizeof(value));
}

// Read through a byte: any other value in a bool would be undefined behaviour.
inline void CEREAL_LOAD_FUNCTION_NAME(BinaryReadArchive& ar, bool& value) {
    static_assert(sizeof(bool) == 1);
    std::uint8_t byte = 0;
    ar.loadBinary(&byte, 1);
    if (byte > 1) throw cereal::Exception("a flag holds " + std::to_string(byte));
    value = byte == 1;
}

template <class Archive, class T>
CEREAL_ARCHIVE_RESTRICT(BinaryReadArchive, BinaryWriteArchive)
CEREAL_SERIALIZE_FUNCTION_NAME(Archive& ar, cereal::NameValuePair<T>& pair) {
    ar(pair.value);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(BinaryWriteArchive& ar, const cereal::SizeTag<T>& tag) {
    ar(tag.size);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(BinaryReadArchive& ar, cereal::SizeTag<T>& tag) {
    ar(tag.size);
    ar.CheckLength(static_cast<std::uint64_t>(tag.size));
}

// The fewest bytes one value of a type takes in a binary file, so that a damaged count is refused
// before anything is allocated for it. Unknown types take at least one byte; a type may specialise this.
template <class T>
struct MinBinaryBytes : std::integral_constant<std::size_t, 1> {};
template <class T>
    requires std::is_arithmetic_v<T>
struct MinBinaryBytes<T> : std::integral_constant<std::size_t, sizeof(T)> {};
template <class C, class Tr, class A>
struct MinBinaryBytes<std::basic_string<C, Tr, A>>
    : std::integral_constant<std::size_t, sizeof(cereal::size_type)> {};
template <class T, class A>
struct MinBinaryBytes<std::vector<T, A>> : std::integral_constant<std::size_t, sizeof(cereal::size_type)> {};
template <class K, class V, class C, class A>
struct MinBinaryBytes<std::map<K, V, C, A>>
    : std::integral_constant<std::size_t, sizeof(cereal::size_type)> {};

// Vectors are filled entry by entry instead of being sized from the count first, so memory follows
// the entries actually read, whatever the count says.
template <class T, class A>
    requires(!std::is_same_v<T, bool>)
void CEREAL_LOAD_FUNCTION_NAME(BinaryReadArchive& ar, std::vector<T, A>& vector) {
    cereal::size_type size = 0;
    ar(cereal::make_size_tag(size));
    ar.CheckLength(static_cast<std::uint64_t>(size), MinBinaryBytes<T>::value);
    vector.clear();
    if constexpr (std::is_arithmetic_v<T>) {
        vector.resize(static_cast<std::size_t>(size));
        ar.loadBinary(vector.data(), static_cast<std::size_t>(size) * sizeof(T));
    } else {
        for (cereal::size_type i = 0; i < size; ++i) {
            vector.emplace_back();
            ar(vector.back());
        }
    }
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(BinaryWriteArchive& ar, const cereal::BinaryData<T>& data) {
    ar.saveBinary(data.data, static_cast<std::streamsize>(data.size));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(BinaryReadArchive& ar, cereal::BinaryData<T>& data) {
    ar.loadBinary(data.data, static_cast<std::size_t>(data.size));
}

}  // namespace Kestrune

CEREAL_REGISTER_ARCHIVE(Kestrune::BinaryWriteArchive)
CEREAL_REGISTER_ARCHIVE(Kestrune::BinaryReadArchive)
CEREAL_SETUP_ARCHIVE_TRAITS(Kestrune::BinaryReadArchive, Kestrune::BinaryWriteArchive)

// Registers a polymorphic type that files may name, and its base (the declared type of the pointers
// it is read through). Use at global scope, in the header that declares the type.
#define KESTRUNE_REGISTER_SERIALIZABLE(Base, Type) \
    CEREAL_REGISTER_TYPE(Type)                     \
    CEREAL_REGISTER_POLYMORPHIC_RELATION(Base, Type)
