#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
#include <QtEndian>

#include <functional>

// The lengths in a frame's dock state (QMainWindow::saveState) rewritten,
// so a test can hand the frame a layout file with sizes it never writes:
// each dock area's width and height, and the place and size of each docked
// pane (and group of panes) along its row or column. Everything else stays byte for byte.
namespace DockStateLengths
{

enum class Length { AreaWidth, AreaHeight, PanePlace, PaneSize };

// What a length becomes, from its kind and its value in the state.
using Rewrite = std::function<qint32(Length, qint32)>;

namespace Detail
{

constexpr quint8 DockAreasMarker = 0xfd;
constexpr quint8 SequenceMarker = 0xfc;
constexpr quint8 TabMarker = 0xfa;
constexpr quint8 WidgetMarker = 0xfb;
constexpr quint8 FloatingFlag = 0x2;

class Rewriter
{
public:
    Rewriter(const QByteArray &state, const Rewrite &rewrite)
        : m_state(state), m_stream(state), m_rewrite(rewrite)
    {
    }

    QByteArray Run()
    {
        qint32 marker = 0, version = 0, areas = 0;
        quint8 block = 0;
        m_stream >> marker >> version >> block >> areas;
        if (block != DockAreasMarker)
            return m_state;
        for (int i = 0; i < areas && m_stream.status() == QDataStream::Ok; ++i) {
            qint32 area = 0;
            m_stream >> area;
            Next(Length::AreaWidth);
            Next(Length::AreaHeight);
            Group();
        }
        return m_state;
    }

private:
    // The next number in the state, rewritten in place.
    void Next(Length length)
    {
        const qint64 at = m_stream.device()->pos();
        qint32 value = 0;
        m_stream >> value;
        if (m_stream.status() == QDataStream::Ok)
            qToBigEndian(m_rewrite(length, value), m_state.data() + at);
    }

    void Skip(int numbers)
    {
        qint32 ignored = 0;
        for (int i = 0; i < numbers; ++i)
            m_stream >> ignored;
    }

    void Group()
    {
        quint8 marker = 0, orientation = 0;
        qint32 items = 0;
        m_stream >> marker;
        if (marker == TabMarker)
            Skip(1); // the current tab
        m_stream >> orientation >> items;
        for (int i = 0; i < items && m_stream.status() == QDataStream::Ok; ++i) {
            quint8 item = 0;
            m_stream >> item;
            if (item == WidgetMarker) {
                QString name;
                quint8 flags = 0;
                m_stream >> name >> flags;
                if (flags & FloatingFlag) {
                    Skip(4); // a window's place and size
                    continue;
                }
            }
            Next(Length::PanePlace);
            Next(Length::PaneSize);
            Skip(2); // minimum and maximum
            if (item == SequenceMarker)
                Group();
        }
    }

    QByteArray m_state;
    QDataStream m_stream;
    const Rewrite &m_rewrite;
};

} // namespace Detail

inline QByteArray Rewritten(const QByteArray &state, const Rewrite &rewrite)
{
    return Detail::Rewriter(state, rewrite).Run();
}

} // namespace DockStateLengths
