/*
 * Finds one of the standard line-edit context-menu actions by its object name or by its translated
 * caption, whichever matches first.
 */
#include "platform/LineEditMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

QAction *FindLineEditAction(const QMenu &menu, LineEditAction which)
{
    QString name;
    QString caption;
    // The caption is translated in QLineEdit's context so that it matches the text Qt put on its
    // own menu.
    switch (which) {
    case LineEditAction::Cut:
        name = QStringLiteral("edit-cut");
        caption = QLineEdit::tr("Cu&t");
        break;
    case LineEditAction::Paste:
        name = QStringLiteral("edit-paste");
        caption = QLineEdit::tr("&Paste");
        break;
    case LineEditAction::Delete:
        name = QStringLiteral("edit-delete");
        caption = QLineEdit::tr("Delete");
        break;
    }
    // The first action that matches by either name or caption is returned.
    for (QAction *action : menu.actions()) {
        // The caption is followed by a tab and the shortcut where one is shown.
        if (action->objectName() == name || action->text().section(u'\t', 0, 0) == caption)
            return action;
    }
    return nullptr;
}
