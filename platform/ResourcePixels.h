#pragma once

// The images the editor ships, as ready pixels: made from res/*.png by
// res/pack/PackImages.cpp when the program is built.
namespace ResourcePixels
{

struct Entry {
    const char *name; // the PNG file's name without ".png"
    int width;
    int height;
    int format; // a QImage::Format of 32 bits a pixel, rows without padding
    const unsigned char *pixels;
};

extern const Entry Entries[];
extern const int EntryCount;

} // namespace ResourcePixels
