#pragma once

#include "model/SaveFile.h"

#include <QString>

#include <functional>

// Another program's write to one file, made once at a moment of a save that
// replaces it: when the save's new file is whole and about to take the old
// one's place, or just after it took it. Other files pass untouched, and so
// does the save that the write itself may make.
class AtReplace
{
public:
    enum class Moment { Before, After };

    AtReplace(const QString &target, Moment moment, std::function<void()> write)
        : m_target(target), m_write(std::move(write))
    {
        SaveFile::ReplaceSeam seam;
        const auto once = [this](const QString &target) {
            if (target != m_target || m_done)
                return;
            m_done = true;
            m_write();
        };
        (moment == Moment::Before ? seam.beforeReplace : seam.afterReplace) = once;
        m_saved = SaveFile::SetReplaceSeam(std::move(seam));
    }
    ~AtReplace() { SaveFile::SetReplaceSeam(std::move(m_saved)); }
    AtReplace(const AtReplace &) = delete;
    AtReplace &operator=(const AtReplace &) = delete;

    bool Done() const { return m_done; }

private:
    QString m_target;
    std::function<void()> m_write;
    bool m_done = false;
    SaveFile::ReplaceSeam m_saved;
};
