#include "platform/DockStateCheck.h"

#include "platform/ScreenFit.h"

#include <QDataStream>
#include <QSize>
#include <QString>

#include <algorithm>

namespace
{

// The markers of the toolkit's dock state.
constexpr int kVersionMarker = 0xff;
constexpr quint8 kDockAreasMarker = 0xfd;
constexpr quint8 kToolBarsMarker = 0xfe;
constexpr quint8 kToolBarsMarkerEx = 0xfc;
constexpr quint8 kSequenceMarker = 0xfc;
constexpr quint8 kTabMarker = 0xfa;
constexpr quint8 kWidgetMarker = 0xfb;
// A pane's flag for a window of its own rather than a place in a dock area.
constexpr quint8 kFloatingFlag = 0x2;
// The size a pane has before it was ever laid out (one closed from the start).
constexpr int kNotLaidOut = -1;
// Left, right, top and bottom.
constexpr int kAreaCount = 4;
// Nesting of split and tabbed groups the frame could ever write; deeper is damage.
constexpr int kMaxDepth = 32;

bool IsArea(int area)
{
    return area >= 0 && area < kAreaCount;
}

bool IsOrientation(quint8 orientation)
{
    return orientation == Qt::Horizontal || orientation == Qt::Vertical;
}

class StateReader
{
public:
    // desktop: the longest width and height the frame, and so any of its
    // docks, could have had on the screens there are.
    StateReader(const QByteArray &state, QSize desktop) : m_stream(state), m_desktop(desktop) {}

    bool Read()
    {
        int marker = 0, version = 0;
        m_stream >> marker >> version;
        if (!Ok() || marker != kVersionMarker)
            return false;
        while (!m_stream.atEnd()) {
            quint8 block = 0;
            m_stream >> block;
            const bool read = block == kDockAreasMarker    ? ReadDockAreas()
                              : block == kToolBarsMarker   ? ReadToolBars(false)
                              : block == kToolBarsMarkerEx ? ReadToolBars(true)
                                                           : false;
            if (!read || !Ok())
                return false;
        }
        return Ok();
    }

private:
    bool Ok() const { return m_stream.status() == QDataStream::Ok; }

    int Extent(Qt::Orientation along) const
    {
        return along == Qt::Horizontal ? m_desktop.width() : m_desktop.height();
    }

    // A width and height that a dock area, the central widget or a floating
    // pane can have had.
    bool FitsTheScreens(const QSize &size) const
    {
        return size.width() >= 0 && size.height() >= 0 && size.width() <= m_desktop.width() &&
               size.height() <= m_desktop.height();
    }

    // A place and size along a row or column of docks, from the frame's edge:
    // the far edge too lies within the screens.
    bool FitsTheScreens(int pos, int size, Qt::Orientation along) const
    {
        return pos >= 0 && size >= kNotLaidOut && qint64(pos) + std::max(size, 0) <= Extent(along);
    }

    bool ReadCount(int &count)
    {
        m_stream >> count;
        return Ok() && count >= 0;
    }

    bool ReadDockAreas()
    {
        int areas = 0;
        if (!ReadCount(areas))
            return false;
        for (int i = 0; i < areas; ++i) {
            int area = -1;
            QSize size;
            m_stream >> area >> size;
            if (!Ok() || !IsArea(area) || !FitsTheScreens(size) || !ReadGroup(0))
                return false;
        }
        QSize central;
        int corner = 0;
        m_stream >> central;
        for (int i = 0; i < kAreaCount; ++i)
            m_stream >> corner;
        return Ok() && FitsTheScreens(central);
    }

    // A split or tabbed group of panes and groups.
    bool ReadGroup(int depth)
    {
        if (depth > kMaxDepth)
            return false;
        quint8 marker = 0, orientation = 0;
        m_stream >> marker;
        if (marker == kTabMarker) {
            int current = 0;
            m_stream >> current;
        } else if (marker != kSequenceMarker) {
            return false;
        }
        int items = 0;
        m_stream >> orientation;
        if (!ReadCount(items) || !IsOrientation(orientation))
            return false;
        const auto along = Qt::Orientation(orientation);
        for (int i = 0; i < items; ++i) {
            quint8 item = 0;
            // The toolkit reads the minimum and maximum back into nothing,
            // so any will do.
            int pos = 0, size = 0, minimum = 0, maximum = 0;
            m_stream >> item;
            if (item == kWidgetMarker) {
                QString name;
                quint8 flags = 0;
                m_stream >> name >> flags;
                if (flags & kFloatingFlag) {
                    // A window of its own: its size counts here, while its
                    // place is a point of the desktop rather than a length.
                    int x = 0, y = 0, width = 0, height = 0;
                    m_stream >> x >> y >> width >> height;
                    if (!Ok() || !FitsTheScreens(QSize(width, height)))
                        return false;
                } else {
                    m_stream >> pos >> size >> minimum >> maximum;
                    if (!Ok() || !FitsTheScreens(pos, size, along))
                        return false;
                }
            } else if (item == kSequenceMarker) {
                m_stream >> pos >> size >> minimum >> maximum;
                if (!Ok() || !FitsTheScreens(pos, size, along) || !ReadGroup(depth + 1))
                    return false;
            } else {
                return false;
            }
        }
        return true;
    }

    bool ReadToolBars(bool withGeometry)
    {
        int lines = 0;
        if (!ReadCount(lines))
            return false;
        for (int i = 0; i < lines; ++i) {
            int area = -1, bars = 0;
            m_stream >> area;
            if (!Ok() || !IsArea(area) || !ReadCount(bars))
                return false;
            for (int j = 0; j < bars; ++j) {
                QString name;
                quint8 shown = 0;
                int pos = 0, size = 0;
                // The extended form adds the floating geometry, packed in two words.
                quint32 geometry = 0;
                m_stream >> name >> shown >> pos >> size;
                if (withGeometry)
                    m_stream >> geometry >> geometry;
                if (!Ok())
                    return false;
            }
        }
        return true;
    }

    QDataStream m_stream;
    QSize m_desktop;
};

} // namespace

bool IsRestorableDockState(const QByteArray &state)
{
    return StateReader(state, ScreenFit::DesktopExtent()).Read();
}
