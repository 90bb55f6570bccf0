// Every file of the fuzz corpus through its target, as libFuzzer runs it: a
// reader that crashes, leaks or breaks a target's check on any seed or kept
// finding fails here under the test build's sanitizers, without clang. Each
// file is a test of its own, so a failure names the file.
#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

namespace
{

struct CorpusFile {
    std::string target;
    QString path;
};

QString CorpusFolder(const char *target)
{
    return QStringLiteral(SOLVANE_FUZZ_CORPUS "/") + QString::fromLatin1(target);
}

std::vector<CorpusFile> AllCorpusFiles()
{
    std::vector<CorpusFile> files;
    for (const FuzzTarget &target : FuzzTargets()) {
        const QDir folder(CorpusFolder(target.name));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
            files.push_back({target.name, folder.filePath(name)});
    }
    return files;
}

void PrintTo(const CorpusFile &file, std::ostream *out)
{
    *out << file.path.toStdString();
}

class CorpusReplayTest : public ::testing::TestWithParam<CorpusFile>
{
};

TEST_P(CorpusReplayTest, RunsThroughItsTarget)
{
    const CorpusFile &file = GetParam();
    QFile in(file.path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << file.path.toStdString();
    const QByteArray bytes = in.readAll();
    const FuzzFunction run = FindFuzzTarget(file.target.c_str());
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())), 0);
}

std::string TestName(const ::testing::TestParamInfo<CorpusFile> &info)
{
    std::string name = info.param.target + "_" + QFileInfo(info.param.path).fileName().toStdString();
    for (char &c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, CorpusReplayTest, ::testing::ValuesIn(AllCorpusFiles()), TestName);

TEST(FuzzCorpusTest, EveryTargetHasSeeds)
{
    for (const FuzzTarget &target : FuzzTargets()) {
        SCOPED_TRACE(target.name);
        EXPECT_FALSE(QDir(CorpusFolder(target.name)).entryList(QDir::Files).isEmpty());
    }
}

} // namespace
