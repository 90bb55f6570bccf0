#pragma once

#include <cstdint>

// What an undo step does. The values are those the views and the main frame
// know the operations by.
enum class UndoOperation : std::int32_t {
    None = 0,
    Deleted = 1,          // IR functions removed; undo puts them back
    Added = 2,            // IR functions inserted; undo takes them out
    Replaced = 3,         // IR functions removed, then inserted
    Modified = 4,         // objects take their after-contents
    ModifiedSnapshot = 5, // as Modified, with whole copies of a catalog or device library
    ModifiedRebuild = 6,  // as Modified, for changes that rebuild the tree level
};

// The kind of every object of one step. The main frame also records its
// selection with these values (0 when nothing is selected).
enum class UndoObjectKind : std::int32_t {
    None = 0,
    Catalog = 20,
    Brand = 21,
    DeviceType = 22,
    Library = 23,
    Function = 24,
};
