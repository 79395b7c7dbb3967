// TFlagImages: the country flag pictures of the main window, cut from the system archive's
// "flags.bmp" (pictures of 16 x 11 pixels side by side); a country's picture index is its position.
#pragma once

#include <QPixmap>

#include <vector>

namespace orvane {

class TFlagImages {
public:
    static constexpr int kWidth = 16;
    static constexpr int kHeight = 11;

    // Empties the list and adds the pictures of the archive's bitmap; a missing member leaves it
    // empty.
    void Load();
    void Clear() { FPictures.clear(); }
    int Count() const { return static_cast<int>(FPictures.size()); }
    // The picture of the index; a null picture for -1 and indexes past the end.
    QPixmap Picture(int index) const;

private:
    std::vector<QPixmap> FPictures;
};

}  // namespace orvane
