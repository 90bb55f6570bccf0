// Turns the images the editor ships (res/*.png) into C++ arrays of ready
// pixels, compiled into the platform library when the program is built, so
// that starting the editor decodes no image file.
//
//   PackImages <output.cpp> <image.png>...
//
// Each image keeps the pixel format a PNG reader gives it (32 bits a pixel:
// RGB32 without alpha, ARGB32 with); any other is widened to one of those.
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace
{

// Every byte as an escape: a string literal compiles far faster than a list
// of numbers, and an escape never runs into the next one.
QByteArray Literal(const uchar *data, qsizetype size)
{
    static const char hex[] = "0123456789abcdef";
    QByteArray text;
    text.reserve(size * 4 + size / 8 + 8);
    for (qsizetype i = 0; i < size; ++i) {
        if (i % 32 == 0)
            text += i ? "\"\n    \"" : "    \"";
        text += "\\x";
        text += hex[data[i] >> 4];
        text += hex[data[i] & 15];
    }
    text += "\"";
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: PackImages <output.cpp> <image.png>...\n");
        return 2;
    }
    QByteArray source = "// Made by res/pack/PackImages.cpp from res/*.png when the program is built.\n"
                        "#include \"platform/ResourcePixels.h\"\n\nnamespace\n{\n\n";
    QByteArray table;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path, "png");
        if (image.isNull()) {
            std::fprintf(stderr, "PackImages: cannot read %s\n", argv[i]);
            return 1;
        }
        if (image.depth() != 32)
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const QByteArray name = QFileInfo(path).completeBaseName().toLatin1();
        const QByteArray array = "pixels" + QByteArray::number(i - 2);
        source += "alignas(4) const unsigned char " + array + "[] =\n" +
                  Literal(image.constBits(), image.sizeInBytes()) + ";\n\n";
        table += "    {\"" + name + "\", " + QByteArray::number(image.width()) + ", " +
                 QByteArray::number(image.height()) + ", " + QByteArray::number(int(image.format())) + ", " +
                 array + "},\n";
    }
    source += "} // namespace\n\nconst ResourcePixels::Entry ResourcePixels::Entries[] = {\n" + table +
              "};\n\nconst int ResourcePixels::EntryCount = " + QByteArray::number(argc - 2) + ";\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source) != source.size()) {
        std::fprintf(stderr, "PackImages: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
