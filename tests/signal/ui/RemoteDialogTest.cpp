/*
 * Checks the function dialog that adds a remote picture: its size and control placement in dialog
 * units, how the picture area and the waveforms are drawn, and that it keeps the learning dialog's
 * slot, data edit, Test and OK handling. ProgramFolder is pointed at a temporary folder, so each
 * test decides whether the picture file exists. A test that needs the picture rebuilds the dialog
 * after writing it, because the file is read when the dialog is made.
 */
#include "FunctionDialogFixture.h"
#include "platform/DialogUnits.h"
#include "platform/ProgramFolder.h"
#include "signal/WaveFormLayout.h"
#include "signal/ui/CDialogURemote.h"
#include "signal/ui/CRemoteView.h"
#include "signal/ui/CreateAccordingProtocol.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace
{

// Colours sampled from grabs: the black background and red pulses expected in the waveform views,
// and the two halves of the written picture.
const QColor BLACK(0, 0, 0);
const QColor PULSE(255, 0, 0);
const QColor UPPER(10, 200, 30);
const QColor LOWER(120, 0, 140);

// The picture is read when the dialog is made: the folder is set first.
class RemoteDialogTest : public FunctionDialogFixture<CDialogURemote>
{
protected:
    void SetUp() override
    {
        ProgramFolder::SetOverride(folder.path());
        FunctionDialogFixture<CDialogURemote>::SetUp();
    }
    // Clearing the override returns later tests to the real program folder.
    void TearDown() override { ProgramFolder::SetOverride(QString()); }

    // A picture green above its middle and purple below.
    void WritePicture()
    {
        // The picture is 100 by 400 pixels, split at row 200 into the two colours.
        QImage image(100, 400, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, 100, 200, UPPER);
        painter.fillRect(0, 200, 100, 200, LOWER);
        painter.end();
        ASSERT_TRUE(image.save(folder.filePath(CRemoteView::PictureFileName()), "PNG"));
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(RemoteDialogTest, TemplateIsTheLearningOneWiderWithThePictureOnTheRight)
{
    Open("DEC");
    EXPECT_EQ(dialog->windowTitle(), "Function Properties");
    EXPECT_EQ(dialog->size(), DialogUnits::ToPixels(QSize(733, 459), dialog.get()));
    EXPECT_EQ(dialog->m_wndRemote->objectName(), "1063");
    // The view fills its dialog-unit rectangle less two pixels on each side.
    EXPECT_EQ(dialog->m_wndRemote->geometry(),
              DialogUnits::ToPixels(QRect(560, 13, 167, 441), dialog.get()).adjusted(2, 2, -2, -2));
    EXPECT_EQ(dialog->m_wndResult->geometry(),
              DialogUnits::ToPixels(QRect(12, 267, 386, 28), dialog.get()).adjusted(2, 2, -2, -2));
    EXPECT_EQ(Button(IDC_CREATE_NEC)->geometry(),
              DialogUnits::ToPixels(QRect(431, 281, 50, 12), dialog.get()));
    EXPECT_EQ(Button(IDC_START_LEARNING)->text(), "Start  Learning");
    EXPECT_FALSE(dialog->m_wndRemote->HasPicture());
}

TEST_F(RemoteDialogTest, GrabShowsTheResultBurstAndThePicture)
{
    WritePicture();
    // The fixture made its dialog in SetUp, before the picture existed, so a new dialog is made to
    // read it.
    dialog = std::make_unique<CDialogURemote>();
    Open("DEC");
    dialog->OnBurstLearned("[38000]4000-2000 1000-1000 1000-65535 ");
    ASSERT_TRUE(dialog->m_wndRemote->HasPicture());

    const QImage image = dialog->grab().toImage();
    const QRect picture = dialog->m_wndRemote->geometry();
    // The samples sit a quarter of the view's height in from its top and from its bottom, one
    // inside each colour half.
    EXPECT_EQ(image.pixelColor(picture.center().x(), picture.top() + picture.height() / 4), UPPER);
    EXPECT_EQ(image.pixelColor(picture.center().x(), picture.bottom() - picture.height() / 4), LOWER);

    const CWaveFormView *result = dialog->m_wndResult;
    const WaveFormLayout layout = LayOutWaveForm(*result, 2, result->width(), false, 0, 0);
    ASSERT_EQ(layout.pulses.size(), 4u);
    const QPoint origin = result->geometry().topLeft();
    const int h = result->height();
    // Along the vertical middle, the first pulse is red at its start and black one pixel past its
    // width.
    EXPECT_EQ(image.pixelColor(origin + QPoint(layout.pulses[0].x, h / 2)), PULSE);
    EXPECT_EQ(image.pixelColor(origin + QPoint(layout.pulses[0].x + layout.pulses[0].width + 1, h / 2)),
              BLACK);
    // Slot 0 holds the same burst and draws its first pulse just past the left margin.
    const CWaveFormView *slot = dialog->m_wndSlots[0];
    EXPECT_EQ(
        image.pixelColor(slot->geometry().topLeft() + QPoint(WAVEFORM_LEFT_MARGIN + 2, slot->height() / 2)),
        PULSE);
}

TEST_F(RemoteDialogTest, WithoutThePictureTheAreaIsPlainRed)
{
    Open("DEC");
    const QImage image = dialog->grab().toImage();
    const QRect picture = dialog->m_wndRemote->geometry();
    for (const QPoint at : {picture.topLeft(), picture.center(), picture.bottomRight()}) {
        SCOPED_TRACE(at.y());
        EXPECT_EQ(image.pixelColor(at), CRemoteView::MissingPictureColour);
    }
}

// The learning dialog's handlers, on this dialog's own members.
TEST_F(RemoteDialogTest, SharesTheLearningDialogBehaviour)
{
    Open("HEX");
    // Six bursts, 9000-4500 up to 9005-4500. The last finds no free slot and is dropped.
    for (int i = 0; i < 6; ++i)
        dialog->OnBurstLearned(QString::asprintf("[38000]%d-4500 560-65535 ", 9000 + i));
    EXPECT_EQ(dialog->m_wndSlots[4]->m_strBurst, "9004-4500 560-65535 ");
    // Deleting slot 0 moves 9001 up to the front and empties slot 4.
    Click(IDC_DELETE_SLOT1);
    EXPECT_EQ(dialog->m_wndSlots[0]->m_strBurst, "9001-4500 560-65535 ");
    EXPECT_TRUE(dialog->m_wndSlots[4]->m_strBurst.isEmpty());

    // In HEX, 2328-1194 0230-FFFF is 9000-4500 560-65535.
    Retype(DataEdit(), "2328-1194 0230-FFFF");
    Click(IDC_TEST);
    ASSERT_EQ(owner.sent.size(), 1);
    // Test sends the carrier and the text with a terminating zero byte: 27 characters plus the
    // zero make 28.
    EXPECT_EQ(owner.sent[0], QByteArray("[38000]9000-4500 560-65535 \0", 28));
    Click(Ok());
    // OK stores the same text without the zero byte and marks the dialog modified.
    EXPECT_EQ(key.data, "[38000]9000-4500 560-65535 ");
    EXPECT_TRUE(dialog->m_bModified);
}
