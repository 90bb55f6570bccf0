#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// An XML file of named pane layouts, each the frame's saved dock state:
//
//   <PaneLayouts>
//     <Layout Name="EditorLayout">base64 of QMainWindow::saveState</Layout>
//   </PaneLayouts>
//
// Saving one layout keeps the file's other layouts.
class CPaneLayoutFile
{
public:
    explicit CPaneLayoutFile(QString path);

    const QString &Path() const { return m_path; }

    // Nothing when the file is missing, is not such a file or lacks the layout.
    std::optional<QByteArray> Load(const QString &name) const;
    // False when the file cannot be written, is there but cannot be read
    // (it is larger than any layout file, say), or would grow past what a
    // start reads; the old file is then left byte for byte, and error (when
    // given) says why. A file read but not understood is replaced.
    bool Save(const QString &name, const QByteArray &state, QString *error = nullptr) const;

private:
    struct Entry {
        QString name;
        QByteArray state;
    };
    // Nothing when the file cannot be read as a layout file; unread (when
    // given) then says why a file there was not read at all, and stays empty
    // for one missing or read but not understood.
    std::optional<QList<Entry>> ReadAll(QString *unread) const;

    QString m_path;
};
