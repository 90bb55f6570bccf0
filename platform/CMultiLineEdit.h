#pragma once

#include <QPlainTextEdit>

// The multi-line box of our dialogs. A paste, drop or middle click takes
// text only: data that holds none (an empty clipboard, or one whose owner
// has quit) inserts nothing. The toolkit's own box dies on such data.
class CMultiLineEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit CMultiLineEdit(QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
