/*
 * Keeps four separate lists, one per value type, with every typed setter going through Put and
 * every typed getter through Find. Because the lists are independent, the same id can hold, say, a
 * colour and a float at once, and setting one leaves the other alone.
 */
#pragma once
// Named shader values (colours, floats, textures, vectors) keyed by property id; the shared storage
// of materials and property blocks. Few entries each, so flat lists beat maps.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector4.h"
#include "engine/render/Texture2D.h"

namespace engine {

class PropertySheet {
public:
    void SetColor(int id, const Color& value) { Put(colors_, id, value); }
    void SetFloat(int id, float value) { Put(floats_, id, value); }
    // A null texture is stored like any other value, so FindTexture then returns a valid pointer
    // to an empty shared_ptr and Has reports true.
    void SetTexture(int id, std::shared_ptr<Texture2D> value) { Put(textures_, id, std::move(value)); }
    void SetVector(int id, const Vector4& value) { Put(vectors_, id, value); }

    // The pointer leads into the list itself: setting a new id of the same type may reallocate it
    // and Clear empties it, so use the result before either.
    const Color* FindColor(int id) const { return Find(colors_, id); }
    const float* FindFloat(int id) const { return Find(floats_, id); }
    const std::shared_ptr<Texture2D>* FindTexture(int id) const { return Find(textures_, id); }
    const Vector4* FindVector(int id) const { return Find(vectors_, id); }
    bool Has(int id) const { return FindColor(id) || FindFloat(id) || FindTexture(id) || FindVector(id); }

    bool empty() const { return colors_.empty() && floats_.empty() && textures_.empty() && vectors_.empty(); }
    void Clear() {
        colors_.clear();
        floats_.clear();
        textures_.clear();
        vectors_.clear();
    }

    const std::vector<std::pair<int, Color>>& colors() const { return colors_; }
    const std::vector<std::pair<int, float>>& floats() const { return floats_; }
    const std::vector<std::pair<int, std::shared_ptr<Texture2D>>>& textures() const { return textures_; }
    const std::vector<std::pair<int, Vector4>>& vectors() const { return vectors_; }

private:
    template <class T, class V>
    static void Put(std::vector<std::pair<int, T>>& list, int id, V&& value) {
        // Replacing in place keeps each id at most once per list, which lets Find stop at the
        // first match, and preserves the order in which ids were first set.
        for (auto& entry : list) {
            if (entry.first == id) {
                entry.second = std::forward<V>(value);
                return;
            }
        }
        list.emplace_back(id, std::forward<V>(value));
    }
    template <class T>
    static const T* Find(const std::vector<std::pair<int, T>>& list, int id) {
        for (const auto& entry : list) {
            if (entry.first == id) return &entry.second;
        }
        return nullptr;
    }

    std::vector<std::pair<int, Color>> colors_;
    std::vector<std::pair<int, float>> floats_;
    std::vector<std::pair<int, std::shared_ptr<Texture2D>>> textures_;
    std::vector<std::pair<int, Vector4>> vectors_;
};

}  // namespace engine
