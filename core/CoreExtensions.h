#pragma once
// Small stateless helpers on vectors, colours, transforms, collections, random picks and texts.
// Lists and arrays are both std::vector here.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/DuoValues.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Kestrune {

class CoreExtensions {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using Color = engine::Color;
    using Transform = engine::Transform;

    // Vectors: each returns a new vector.
    static Vector2 SetX(Vector2 v, float value) { return v.x = value, v; }
    static Vector2 SetY(Vector2 v, float value) { return v.y = value, v; }
    static Vector3 SetX(Vector3 v, float value) { return v.x = value, v; }
    static Vector3 SetY(Vector3 v, float value) { return v.y = value, v; }
    static Vector3 SetZ(Vector3 v, float value) { return v.z = value, v; }
    static Vector2 AddToX(Vector2 v, float value) { return v.x += value, v; }
    static Vector2 AddToY(Vector2 v, float value) { return v.y += value, v; }
    static Vector3 AddToX(Vector3 v, float value) { return v.x += value, v; }
    static Vector3 AddToY(Vector3 v, float value) { return v.y += value, v; }
    static Vector3 AddToZ(Vector3 v, float value) { return v.z += value, v; }
    static Vector2 MultX(Vector2 v, float value) { return v.x *= value, v; }
    static Vector2 MultY(Vector2 v, float value) { return v.y *= value, v; }
    static Vector3 MultX(Vector3 v, float value) { return v.x *= value, v; }
    static Vector3 MultY(Vector3 v, float value) { return v.y *= value, v; }
    static Vector3 MultZ(Vector3 v, float value) { return v.z *= value, v; }
    static Vector2 AddFloat(Vector2 v, float floatValue) { return {v.x + floatValue, v.y + floatValue}; }
    // The main camera's world point for the screen point (v.x, v.y) at depth z; v unchanged (with an
    // error line) when there is no main camera.
    static Vector3 ToWorldPosition(Vector3 v, float z);

    static Vector3 AddFloat(Vector3 v, float floatValue) {
        return {v.x + floatValue, v.y + floatValue, v.z + floatValue};
    }
    static Vector3 SetAll(Vector3, float valueOfXYZ) { return {valueOfXYZ, valueOfXYZ, valueOfXYZ}; }
    static Vector2 ToVector2(float value) { return {value, value}; }
    static Vector2 ToVector2(int value) { return ToVector2(static_cast<float>(value)); }
    static Vector3 ToVector3(float value) { return {value, value, value}; }
    static Vector3 ToVector3(int value) { return ToVector3(static_cast<float>(value)); }
    static Vector3 ToVector3(Vector2 v, float z) { return {v.x, v.y, z}; }
    // A point on the horizontal circle of that radius, at a whole-degree angle.
    static Vector3 GetRandomPositionAroundObject(const Vector3& position, float radius);
    static Vector3 GetRandomPositionAroundObject(const Vector3& position, float minRadius, float maxRadius);

    // Colours.
    static Color SetAlpha(Color color, float aValue) { return color.a = aValue, color; }
    static Color SetAlpha(Color color, int aValue) {
        return color.a = static_cast<float>(aValue) / 255.0f, color;
    }
    static Color SetAlpha(Color color, uint8_t aValue) {
        return color.a = static_cast<float>(aValue) / 255.0f, color;
    }
    // "#RRGGBB"; alpha is not used.
    static std::string ToHex(const Color& color);

    // Transforms.
    static Transform& ResetLocal(Transform& transform);
    static Transform& ResetGlobal(Transform& transform);
    static void FlipX(Transform& transform, bool flip);
    static void FlipY(Transform& transform, bool flip);
    // None past the last child; a negative index throws std::out_of_range.
    static Transform* TryGetChild(const Transform& transform, int index);
    template <class T>
    static T& GetOrSetComponent(engine::GameObject& gameObject) {
        if (T* found = gameObject.GetComponent<T>()) return *found;
        return gameObject.AddComponent<T>();
    }

    // Collections.
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* c) {
        return !c || c->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>& c) {
        return c.empty();
    }
    template <class T>
    static bool IsInRange(const std::vector<T>& c, int value) {
        return value >= 0 && value < static_cast<int>(c.size());
    }
    template <class T>
    static bool IsLast(const std::vector<T>& c, int index) {
        return static_cast<int>(c.size()) == index + 1;
    }
    // The collection must not be empty.
    template <class T>
    static const T& GetRandomItem(const std::vector<T>& c) {
        return c[engine::Random::Range(0, static_cast<int>(c.size()))];
    }
    template <class T>
    static const T& GetByIndexOrRandom(const std::vector<T>& c, int index) {
        return IsInRange(c, index) ? c[index] : GetRandomItem(c);
    }
    // Distinct positions in draw order; a count above the length is cut to the length.
    template <class T>
    static std::vector<int> GetUniqueRandomObjectIDs(const std::vector<T>& c, int count) {
        const int length = static_cast<int>(c.size());
        if (count > length) {
            engine::Debug::LogWarning("CoreExtensions: asked for ", count, " unique picks of ", length,
                                      " items; giving ", length);
            count = length;
        }
        std::vector<int> ids;
        ids.reserve(static_cast<std::size_t>(std::max(0, count)));
        for (int i = 0; i < count; ++i) {
            int id;
            do {
                id = engine::Random::Range(0, length);
            } while (std::find(ids.begin(), ids.end(), id) != ids.end());
            ids.push_back(id);
        }
        return ids;
    }
    template <class T>
    static std::vector<T> GetUniqueRandomObjects(const std::vector<T>& c, int count) {
        std::vector<T> items;
        for (int id : GetUniqueRandomObjectIDs(c, count)) items.push_back(c[id]);
        return items;
    }
    template <class T>
    static void Shuffle(std::vector<T>& c) {
        for (int i = static_cast<int>(c.size()) - 1; i >= 1; --i) {
            const int j = engine::Random::Range(0, i + 1);
            std::swap(c[i], c[j]);
        }
    }
    template <class T, class F>
    static bool Has(const std::vector<T>& c, F searchFun) {
        return std::any_of(c.begin(), c.end(), searchFun);
    }
    template <class T, class F>
    static T Find(const std::vector<T>& array, F action) {
        for (const T& item : array)
            if (action(item)) return item;
        return T{};
    }
    template <class T>
    static int IndexOf(const std::vector<T>& array, const T& t) {
        for (std::size_t i = 0; i < array.size(); ++i)
            if (array[i] == t) return static_cast<int>(i);
        return -1;
    }
    template <class T, class F>
    static void ForEach(const std::vector<T>& array, F action) {
        for (const T& item : array) action(item);
    }
    template <class T, class F>
    static void Display(const std::vector<T>& c, F function) {
        for (const T& item : c) engine::Debug::Log(function(item));
    }
    // An int or float sum after sumFun's result type, added in order from 0.
    template <class T, class F>
    static auto Sum(const std::vector<T>& c, F sumFun) {
        using R = std::decay_t<decltype(sumFun(c.front()))>;
        R total{};
        for (const T& item : c) total += sumFun(item);
        return total;
    }
    template <class T>
    static bool ArraysEqual(const std::vector<T>* a1, const std::vector<T>* a2) {
        if (a1 == a2) return true;
        if (!a1 || !a2 || a1->size() != a2->size()) return false;
        return std::equal(a1->begin(), a1->end(), a2->begin());
    }
    template <class T, class F>
    static std::vector<T> Sort(std::vector<T> array, F sortFun) {
        std::stable_sort(array.begin(), array.end(),
                         [&](const T& a, const T& b) { return sortFun(a) < sortFun(b); });
        return array;
    }
    template <class T, class F>
    static std::vector<T> SortRevese(std::vector<T> array, F sortFun) {
        std::stable_sort(array.begin(), array.end(),
                         [&](const T& a, const T& b) { return sortFun(b) < sortFun(a); });
        return array;
    }
    // Throws std::out_of_range when the range leaves the source.
    template <class T>
    static std::vector<T> SubArray(const std::vector<T>& data, int index, int length) {
        if (index < 0 || length < 0 ||
            static_cast<std::size_t>(index) + static_cast<std::size_t>(length) > data.size())
            throw std::out_of_range("SubArray: range outside the source");
        return std::vector<T>(data.begin() + index, data.begin() + index + length);
    }
    // Throws std::out_of_range for a negative count.
    template <class T>
    static std::vector<T> DropLast(const std::vector<T>& array, int count) {
        if (count < 0) throw std::out_of_range("DropLast: negative count");
        if (static_cast<std::size_t>(count) >= array.size()) return {};
        return std::vector<T>(array.begin(), array.end() - count);
    }
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& array, const T& itemToRemove) {
        std::vector<T> kept;
        for (const T& item : array)
            if (!(item == itemToRemove)) kept.push_back(item);
        return kept;
    }
    template <class Map, class K, class V>
    static typename Map::mapped_type& AddOrSet(Map& dictionary, const K& key, const V& value) {
        auto& slot = dictionary[key];
        slot = value;
        return slot;
    }
    template <class Map, class K>
    static int AddOrAdjust(Map& dictionary, const K& key, int value) {
        auto found = dictionary.find(key);
        if (found == dictionary.end()) return dictionary[key] = value;
        return found->second += value;
    }

    // Numbers and texts.
    // +1 when a uniform [0, 1] draw times value is below 0.5, else -1: a sign, not value with a sign.
    static int SetRandomSign(int value) {
        return engine::Random::value() * static_cast<float>(value) < 0.5f ? 1 : -1;
    }
    static float SetRandomSign(float value) { return engine::Random::value() * value < 0.5f ? 1.0f : -1.0f; }
    static double SetRandomSign(double value) {
        return static_cast<double>(engine::Random::value()) * value < 0.5 ? 1.0 : -1.0;
    }
    // "PlayerBestScore" -> "Player Best Score".
    static std::string AddSpaces(const std::string& value);
    // The text between the first pair of square brackets; empty when there is none.
    static std::string FindStringInsideBrackets(const std::string& value);
    // A multi-line dump of an engine object for logs: its type, name and id, and its components.
    static std::string ObjectToString(const engine::Object* parentObject);

    class ExtendedRandom {
    public:
        static float Range(const DuoFloat& duoFloat) {
            return engine::Random::Range(duoFloat.firstValue, duoFloat.secondValue);
        }
        // The second value is excluded.
        static int Range(const DuoInt& duoInt) {
            return engine::Random::Range(duoInt.firstValue, duoInt.secondValue);
        }
        static bool TrueFalse() { return engine::Random::Range(0, 2) == 0; }
    };
};

}  // namespace Kestrune
