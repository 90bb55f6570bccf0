#pragma once

#include <Qt>

// Check boxes of trees and lists are state images: an index 1-4 kept in the
// item state under the mask 0xF000 (index x 0x1000).
namespace StateImage
{

constexpr unsigned Mask = 0xF000;

enum Index {
    NoImage = 0,
    Unchecked = 1,   // 0x1000
    Checked = 2,     // 0x2000
    Partly = 3,      // 0x3000
    Unavailable = 4, // 0x4000
};

constexpr unsigned ToState(int index)
{
    return (unsigned(index) << 12) & Mask;
}

constexpr int FromState(unsigned state)
{
    return int((state & Mask) >> 12);
}

// The toggle of the check tree: an unticked box becomes ticked; every other
// state (ticked, partly, not available, none) becomes unticked.
constexpr int Toggled(int index)
{
    return index == Unchecked ? Checked : Unchecked;
}

constexpr Qt::CheckState ToCheckState(int index)
{
    return index == Checked ? Qt::Checked : index == Partly ? Qt::PartiallyChecked : Qt::Unchecked;
}

} // namespace StateImage
