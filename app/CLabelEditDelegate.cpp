#include "app/CLabelEditDelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QLineEdit>

CLabelEditDelegate::CLabelEditDelegate(int maxLength, QObject *parent)
    : CBoundedTextDelegate(parent), m_maxLength(maxLength)
{
}

CLabelEditDelegate *CLabelEditDelegate::Install(QAbstractItemView *view, int maxLength)
{
    auto *delegate = new CLabelEditDelegate(maxLength, view);
    view->setItemDelegate(delegate);
    // After the view's own handling, which setItemDelegate connected: the
    // view has let go of the editor when the pane hears of the edit and may
    // rebuild the tree.
    connect(delegate, &QAbstractItemDelegate::closeEditor, delegate, &CLabelEditDelegate::OnCloseEditor);
    return delegate;
}

QWidget *CLabelEditDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    QWidget *editor = CBoundedTextDelegate::createEditor(parent, option, index);
    if (auto *line = qobject_cast<QLineEdit *>(editor)) {
        const qsizetype shown =
            m_againText ? m_againText->size() : index.data(Qt::EditRole).toString().size();
        line->setMaxLength(int(qMax<qsizetype>(m_maxLength, shown)));
    }
    m_committed = false;
    m_editor = editor;
    return editor;
}

bool CLabelEditDelegate::EndEdit()
{
    QWidget *editor = OpenEditor();
    if (!editor)
        return true;
    // What Enter does, without waiting for the event loop: the view takes
    // the text, then closes the editor, and OnCloseEditor reports the edit.
    m_editor = nullptr;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    return OpenEditor() == nullptr;
}

QWidget *CLabelEditDelegate::OpenEditor() const
{
    // The view hides an editor it lets go of, also when it closes one
    // itself (a new current item, a rebuilt tree), and deletes it later.
    return m_editor && !m_editor->isHidden() ? m_editor.data() : nullptr;
}

void CLabelEditDelegate::EditWithText(const QString &text, const std::function<void()> &openEditor)
{
    m_againText = text;
    openEditor();
    // Only for the editor just opened, if any.
    m_againText.reset();
}

void CLabelEditDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line && m_againText) {
        line->setText(*m_againText);
        return;
    }
    CBoundedTextDelegate::setEditorData(editor, index);
}

void CLabelEditDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    m_committedIndex = index;
    m_committedText = line ? line->text() : QString();
    m_committed = true;
}

bool CLabelEditDelegate::eventFilter(QObject *object, QEvent *event)
{
    const bool taken = CBoundedTextDelegate::eventFilter(object, event);
    // A focus loss ends the edit; when the pane refused the text, it has
    // opened an editor again with it. A window that lost its activation
    // meanwhile gets its focus handed to the tree by the view after that:
    // the new editor takes it back, so that the keys reach it once the
    // window is active again.
    if (event->type() == QEvent::FocusOut) {
        QWidget *open = OpenEditor();
        if (open && open != object)
            open->setFocus(Qt::OtherFocusReason);
    }
    return taken;
}

void CLabelEditDelegate::OnCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_editor)
        m_editor = nullptr;
    const bool committed = m_committed && hint != QAbstractItemDelegate::RevertModelCache;
    const QModelIndex index = m_committedIndex;
    const QString text = m_committedText;
    m_committed = false;
    m_committedIndex = QPersistentModelIndex();
    m_committedText.clear();
    if (committed)
        emit labelEdited(index, text);
    else
        emit labelEditCancelled();
}
