#include "app/CCheckListCtrl.h"

#include "app/CCheckHeadCtrl.h"
#include "app/ICheckListOwner.h"
#include "platform/CStateImageDelegate.h"
#include "platform/CTreeWidgetSink.h"
#include "platform/ResourceImages.h"
#include "platform/StateImages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace
{

constexpr int StateRole = CTreeWidgetSink::StateImageRole;

// The images the first three headings show until the owner says otherwise:
// the empty box, "Action ID" not sorted, names ascending.
constexpr int InitialHeaderImages[] = {1, 3, 10};

// Paints the boxes and every cell in its row's colours, never the view's own
// selection or focus marks.
class CCheckListDelegate : public CStateImageDelegate
{
public:
    explicit CCheckListDelegate(CCheckListCtrl *list) : CStateImageDelegate(list), m_list(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->fillRect(option.rect, BackColor(index.row()));
        CStateImageDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        CStateImageDelegate::initStyleOption(option, index);
        option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        option->palette.setColor(QPalette::Text, TextColor(index.row()));
        option->backgroundBrush = BackColor(index.row());
    }

private:
    QColor TextColor(int row) const
    {
        return m_list->m_pOwner ? m_list->m_pOwner->GetRowTextColor(row) : QColor(Qt::black);
    }
    QColor BackColor(int row) const
    {
        return m_list->m_pOwner ? m_list->m_pOwner->GetRowBackColor(row) : QColor(Qt::white);
    }

    CCheckListCtrl *m_list;
};

} // namespace

CCheckListCtrl::CCheckListCtrl(QWidget *parent) : QTableWidget(parent), m_header(new CCheckHeadCtrl(this))
{
    // The header exists from the start, so the owner's columns and widths
    // are set on it; InitCheckBoxes gives it its images and clicks.
    setHorizontalHeader(m_header);
    m_pDelegate = new CCheckListDelegate(this);
    setItemDelegate(m_pDelegate);
    // The owner shows the selection in its row colours; the view keeps only
    // a current row, which clicks and the arrow keys move.
    setSelectionBehavior(SelectRows);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setShowGrid(true);
    verticalHeader()->hide();
    connect(model(), &QAbstractItemModel::dataChanged, this, &CCheckListCtrl::OnDataChanged);
    connect(this, &QTableWidget::currentCellChanged, this, &CCheckListCtrl::OnCurrentCellChanged);
}

CCheckListCtrl::~CCheckListCtrl() = default;

void CCheckListCtrl::InitCheckBoxes()
{
    if (m_bCheckBoxesReady)
        return;
    m_header->Attach();
    m_headerImages = ResourceImages::HeaderImageList();
    m_header->SetImageList(m_headerImages);
    for (int column = 0; column < int(std::size(InitialHeaderImages)); ++column)
        m_header->SetImage(column, InitialHeaderImages[column]);
    m_bCheckBoxesReady = true;
}

int CCheckListCtrl::AppendRow(const QStringList &cells)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < cells.size() && column < columnCount(); ++column)
        setItem(row, column, new QTableWidgetItem(cells.at(column)));
    SetRowStateImage(row, StateImage::Unchecked);
    return row;
}

int CCheckListCtrl::RowStateImage(int row) const
{
    const QTableWidgetItem *first = item(row, 0);
    return first ? first->data(StateRole).toInt() : 0;
}

void CCheckListCtrl::SetRowStateImage(int row, int stateImage)
{
    if (row < 0 || row >= rowCount())
        return;
    QTableWidgetItem *first = item(row, 0);
    if (!first) {
        first = new QTableWidgetItem;
        first->setData(StateRole, stateImage);
        setItem(row, 0, first);
        return;
    }
    first->setData(StateRole, stateImage);
}

bool CCheckListCtrl::GetCheck(int row) const
{
    return RowStateImage(row) == StateImage::Checked;
}

void CCheckListCtrl::SetCheck(int row, bool ticked)
{
    SetRowStateImage(row, ticked ? StateImage::Checked : StateImage::Unchecked);
}

QRect CCheckListCtrl::StateImageRect(int row) const
{
    if (RowStateImage(row) <= 0)
        return QRect();
    return m_pDelegate->StateImageRect(visualRect(model()->index(row, 0)));
}

void CCheckListCtrl::OnDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                   const QList<int> &roles)
{
    // Only the boxes are the rows' state; no roles means an item was replaced.
    if (topLeft.column() != 0 || !(roles.isEmpty() || roles.contains(StateRole)))
        return;
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
        OnItemChanged(row);
}

void CCheckListCtrl::OnCurrentCellChanged(int row, int, int previousRow, int)
{
    if (row >= 0 && row != previousRow)
        OnItemChanged(row);
}

void CCheckListCtrl::OnItemChanged(int row)
{
    if (!m_bCheckBoxesReady)
        return;
    bool allTicked = true;
    for (int r = 0; r < rowCount(); ++r) {
        if (RowStateImage(r) == StateImage::Unchecked) {
            allTicked = false;
            break;
        }
    }
    m_header->SetImage(0, allTicked ? CCheckHeadCtrl::AllTicked : CCheckHeadCtrl::NotAllTicked);
    const bool ticked = RowStateImage(row) != StateImage::Unchecked;
    if (m_pOwner)
        m_pOwner->SetShowFlag(row, ticked);
}

bool CCheckListCtrl::ToggleBoxAt(const QPoint &p)
{
    const int row = rowAt(p.y());
    if (row < 0 || columnAt(p.x()) != 0 || !StateImageRect(row).contains(p))
        return false;
    SetRowStateImage(row, StateImage::Toggled(RowStateImage(row)));
    return true;
}

void CCheckListCtrl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    const QPoint p = event->position().toPoint();
    if (ToggleBoxAt(p)) {
        event->accept();
        return;
    }
    // The view makes the row current first, so the owner hears of the row's
    // state before the click, as it does of a box before anything else.
    QTableWidget::mousePressEvent(event);
    if (m_pOwner)
        m_pOwner->OnListClick(rowAt(p.y()), columnAt(p.x()));
}

void CCheckListCtrl::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableWidget::mouseDoubleClickEvent(event);
        return;
    }
    // A double-click on a box is a second click on it. The view's own
    // handling is left out: it would take a double-click below the rows for
    // a second press.
    event->accept();
    const QPoint p = event->position().toPoint();
    if (ToggleBoxAt(p))
        return;
    if (m_pOwner)
        m_pOwner->BeginCellEdit(rowAt(p.y()), columnAt(p.x()));
}

void CCheckListCtrl::focusInEvent(QFocusEvent *event)
{
    // The view would make its first row current on taking the focus, and
    // the owner would take that for the user's choice of that row.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void CCheckListCtrl::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && currentRow() >= 0 &&
        RowStateImage(currentRow()) > 0) {
        SetRowStateImage(currentRow(), StateImage::Toggled(RowStateImage(currentRow())));
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

bool CCheckListCtrl::focusNextPrevChild(bool next)
{
    // Every Tab and Shift+Tab pressed in an editor over a cell comes here,
    // through the viewport under it, and so does one that an editor passes
    // on. They stay the editor's: the edit goes on with the keyboard. The
    // view would make the next cell current under the editor, and the
    // scroll that brought that cell into view would end the edit and hand
    // the keys after it to the list.
    if (HasEditorOverCells())
        return true;
    return QTableWidget::focusNextPrevChild(next);
}

bool CCheckListCtrl::HasEditorOverCells() const
{
    const QList<QWidget *> children = viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(),
                       [](const QWidget *child) { return child->isVisible(); });
}
