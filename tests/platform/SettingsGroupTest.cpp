#include "platform/CSettingsGroup.h"
#include "tests/support/QtPrinters.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// What a settings object reads from bytes.
QMap<QString, QVariant> KeysOf(const QByteArray &bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("read.conf");
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    const QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QVariant> keys;
    for (const QString &key : settings.allKeys())
        keys.insert(key, settings.value(key));
    return keys;
}

// Files of shapes a settings object reads in its own way: a group's key
// outside the group's sections, a header inside a quoted value, lines ended
// by carriage returns alone. The group is written, and every other key keeps
// its value as the settings read it.
TEST(SettingsGroupTest, EveryOtherKeyKeepsItsValue)
{
    const struct {
        const char *name;
        QByteArray old;
    } cases[] = {
        {"the group's key among the general ones", "Bars\\k=old\nfree=1\n[Other]\nkept=caf\xE9\n"},
        {"a header in a quoted value", "[Other]\nx=\"a\n[Bars]\nk=inner\"\nkept=1\n[Bars]\nk=old\n"},
        {"carriage returns alone", "[Other]\rkept=1\r[Bars]\rk=old\rgone=1\r[More]\rm=2\r"},
    };
    const auto fill = [](QSettings &settings) { settings.setValue("k", "new"); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const std::optional<QByteArray> bytes = CSettingsGroup::Rewrite(c.old, "Bars", fill, &error);
        EXPECT_EQ(error, QString());
        if (!bytes)
            continue;
        QMap<QString, QVariant> expected = KeysOf(c.old);
        for (const QString &key : expected.keys()) {
            if (key.startsWith("Bars/"))
                expected.remove(key);
        }
        expected.insert("Bars/k", "new");
        EXPECT_EQ(KeysOf(*bytes), expected) << bytes->toStdString();
    }
}

} // namespace
