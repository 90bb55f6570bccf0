/*
 * Shows an image on each heading through the model's header data, storing the index under
 * HeaderImageRole and the icon under DecorationRole, which the view draws. Attach connects section
 * clicks to OnItemClick. A click on any column but 0 goes to the parent list's owner. A click on
 * column 0 flips that heading's box and sets every row's box to match. Image and SetImage need a
 * model and an existing column.
 */
#include "app/CCheckHeadCtrl.h"

#include "app/CCheckListCtrl.h"
#include "app/ICheckListOwner.h"
#include "platform/StateImages.h"

CCheckHeadCtrl::CCheckHeadCtrl(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
}

CCheckHeadCtrl::~CCheckHeadCtrl() = default;

int CCheckHeadCtrl::Image(int column) const
{
    if (!model() || column < 0 || column >= count())
        return -1;
    const QVariant image = model()->headerData(column, orientation(), HeaderImageRole);
    return image.isValid() ? image.toInt() : -1;
}

bool CCheckHeadCtrl::SetImage(int column, int image)
{
    if (!model() || column < 0 || column >= count())
        return false;
    if (!model()->setHeaderData(column, orientation(), image, HeaderImageRole))
        return false;
    // The icon is set only after the model accepted the index, so the two roles never disagree.
    model()->setHeaderData(column, orientation(), m_images.Icon(image), Qt::DecorationRole);
    return true;
}

void CCheckHeadCtrl::Attach()
{
    // UniqueConnection keeps repeated Attach calls from connecting the click twice.
    connect(this, &QHeaderView::sectionClicked, this, &CCheckHeadCtrl::OnItemClick, Qt::UniqueConnection);
}

void CCheckHeadCtrl::OnItemClick(int column)
{
    auto *list = qobject_cast<CCheckListCtrl *>(parentWidget());
    if (column != 0) {
        if (list && list->m_pOwner)
            list->m_pOwner->OnHeaderClick(column);
        return;
    }
    // Only NotAllTicked flips to AllTicked; anything else, -1 for no image included, becomes
    // NotAllTicked: 1 gives 2, 2 gives 1, -1 gives 1.
    const int image = Image(0) == NotAllTicked ? AllTicked : NotAllTicked;
    SetImage(0, image);
    if (!list)
        return;
    // Each row's change comes back through the list's own state handling,
    // which tells the owner and shows the box's mark again.
    const int state = image == AllTicked ? StateImage::Checked : StateImage::Unchecked;
    for (int row = 0; row < list->rowCount(); ++row)
        list->SetRowStateImage(row, state);
}
