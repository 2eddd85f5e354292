#pragma once
// A stable sort that never allocates, for the short lists sorted every frame (cameras, canvases, UI
// renderers): std::stable_sort takes a temporary buffer from the heap on each call. Insertion sort,
// so linear on lists already in order, which these mostly are from one frame to the next.
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void StableInsertionSort(It first, It last, Less less) {
    if (first == last) return;
    for (It i = std::next(first); i != last; ++i) {
        if (!less(*i, *std::prev(i))) continue;
        auto value = std::move(*i);
        It j = i;
        do {
            *j = std::move(*std::prev(j));
            --j;
        } while (j != first && less(value, *std::prev(j)));
        *j = std::move(value);
    }
}

}  // namespace engine
