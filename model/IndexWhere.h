#pragma once

#include <algorithm>

// The position of the first element of list for which matches holds, or -1.
template <class List, class Matches> int IndexWhere(const List &list, Matches matches)
{
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? -1 : int(found - list.begin());
}
