#include "FormFixture.h"

#include "platform/DialogUnits.h"

#include <QImage>
#include <QPalette>

// A pane smaller than the form clips it; a larger one stretches it.
TEST_F(FormFixture, ThePaneNeverSqueezesTheForm)
{
    const QSize full = m_pane.MinimumFormSize();
    m_pane.resize(full.width() / 2, full.height() / 3);
    EXPECT_EQ(Form()->size(), full);
    EXPECT_EQ(Form()->pos(), QPoint(0, 0));

    m_pane.resize(full.width() + 40, full.height() + 10);
    EXPECT_EQ(Form()->size(), QSize(full.width() + 40, full.height() + 10));

    m_pane.resize(full.width() + 40, 20);
    EXPECT_EQ(Form()->size(), QSize(full.width() + 40, full.height()));
}

// The form at its template size: its own background in both far corners, in
// the gap between the first two group boxes and below the buttons, and an
// edit's white field where "#Out:" is.
TEST_F(FormFixture, GrabAtTemplateSizeShowsTheControlsInPlace)
{
    Form()->setStyleSheet(QString());
    QPalette palette = Form()->palette();
    palette.setColor(QPalette::Window, QColor(0xE0, 0xE8, 0xF0));
    palette.setColor(QPalette::Base, Qt::white);
    Form()->setPalette(palette);
    Form()->setAutoFillBackground(true);
    const QImage image = Form()->grab().toImage();
    ASSERT_EQ(image.size(), DialogUnits::ToPixels(QSize(749, 130), Form()));

    const QColor background(0xE0, 0xE8, 0xF0);
    const auto at = [&](int xDlu, int yDlu) {
        const QRect r = DialogUnits::ToPixels(QRect(xDlu, yDlu, 0, 0), Form());
        return image.pixelColor(r.topLeft());
    };
    EXPECT_EQ(image.pixelColor(0, 0), background);
    EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), background);
    EXPECT_EQ(at(59, 30), background);        // between "Device Class" and "Control Properties"
    EXPECT_EQ(at(40, 39), QColor(Qt::white)); // inside the "#Out:" edit, right of its digits
    EXPECT_EQ(at(40, 90), background);        // below the buttons' row
}
