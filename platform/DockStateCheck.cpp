#include "platform/DockStateCheck.h"

#include <QDataStream>
#include <QSize>
#include <QString>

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
// Left, right, top and bottom.
constexpr int kAreaCount = 4;
// Nesting of split and tabbed groups the frame could ever write; deeper is damage.
constexpr int kMaxDepth = 32;

bool IsArea(int area)
{
    return area >= 0 && area < kAreaCount;
}

class StateReader
{
public:
    explicit StateReader(const QByteArray &state) : m_stream(state) {}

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
            if (!Ok() || !IsArea(area) || !ReadGroup(0))
                return false;
        }
        QSize central;
        int corner = 0;
        m_stream >> central;
        for (int i = 0; i < kAreaCount; ++i)
            m_stream >> corner;
        return Ok();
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
        if (!ReadCount(items))
            return false;
        for (int i = 0; i < items; ++i) {
            quint8 item = 0;
            int pos = 0, size = 0, minimum = 0, maximum = 0;
            m_stream >> item;
            if (item == kWidgetMarker) {
                QString name;
                quint8 flags = 0;
                m_stream >> name >> flags >> pos >> size >> minimum >> maximum;
            } else if (item == kSequenceMarker) {
                m_stream >> pos >> size >> minimum >> maximum;
                if (!Ok() || !ReadGroup(depth + 1))
                    return false;
            } else {
                return false;
            }
            if (!Ok())
                return false;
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
};

} // namespace

bool IsRestorableDockState(const QByteArray &state)
{
    return StateReader(state).Read();
}
