#pragma once

#include "platform/CBoundedTextDelegate.h"

#include <QPersistentModelIndex>
#include <QPointer>

#include <functional>
#include <optional>

class QAbstractItemView;

// Edits a tree item's label in place for a pane that decides itself what a
// new label means: the typed text never goes into the item; once the editor
// has closed, labelEdited reports the item and the text, or labelEditCancelled
// that there is none. An edit is open while its editor lives and shows,
// however the view closed it. The labels are drawn bounded; the editor
// opens with the whole label.
class CLabelEditDelegate : public CBoundedTextDelegate
{
    Q_OBJECT
public:
    // Makes the view's delegate one that limits labels to maxLength
    // characters as they are typed. A label already longer is shown whole,
    // and may be shortened, never cut by the editor.
    static CLabelEditDelegate *Install(QAbstractItemView *view, int maxLength);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // Ends an edit still open as Enter would: the text is handed over and
    // the editor closes, before this returns. Nothing without an open edit.
    // False when an edit is open afterwards: the pane refused the text and
    // opened the editor again with it.
    bool EndEdit();
    // The editor of the edit open now, else null.
    QWidget *OpenEditor() const;
    // Runs openEditor, which opens a label editor of the view; that editor
    // holds text instead of the label: a text the pane refused, for the
    // user to mend.
    void EditWithText(const QString &text, const std::function<void()> &openEditor);
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

signals:
    void labelEdited(const QModelIndex &index, const QString &text);
    void labelEditCancelled();

private:
    CLabelEditDelegate(int maxLength, QObject *parent);
    void OnCloseEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);

    int m_maxLength;
    // The editor of the edit under way; a view edits one label at a time.
    mutable QPointer<QWidget> m_editor;
    // What the editor last committed, until it closes.
    mutable QPersistentModelIndex m_committedIndex;
    mutable QString m_committedText;
    mutable bool m_committed = false;
    // The text the next editor opens with instead of the label's.
    mutable std::optional<QString> m_againText;
};
