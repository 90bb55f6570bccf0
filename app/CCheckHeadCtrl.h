#pragma once

#include "platform/CImageList.h"

#include <QHeaderView>

// The heading row of a check list (CCheckListCtrl). Each heading can show an
// image of the header image list left of its text. Once attached, a click on
// the first heading ticks or clears the check boxes of all rows of the list
// and shows the new mark (image 1 empty box, 2 ticked box); a click on any
// other heading goes to the list's owner.
class CCheckHeadCtrl : public QHeaderView
{
    Q_OBJECT
public:
    // The header data role that keeps the index of a heading's image.
    static constexpr int HeaderImageRole = Qt::UserRole + 1;

    enum BoxImage {
        NotAllTicked = 1,
        AllTicked = 2,
    };

    explicit CCheckHeadCtrl(QWidget *parent = nullptr);
    ~CCheckHeadCtrl() override;

    void SetImageList(const CImageList &images) { m_images = images; }
    const CImageList &ImageList() const { return m_images; }
    // The image index a heading shows; -1 when it shows none or does not exist.
    int Image(int column) const;
    // Shows image `image` of the image list on a heading; false when there is
    // no such heading.
    bool SetImage(int column, int image);

    // From now on the header handles clicks on its headings itself.
    void Attach();

private:
    void OnItemClick(int column);

    CImageList m_images;
};
